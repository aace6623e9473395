/*
 * Decides, before anything is written, which conversions of a batch are refused. Every input and
 * every possible output name is reduced to a file key; inputs are indexed by key, and each output
 * key records up to two writers with different inputs. A per-conversion check then looks for the
 * three clashes in their stated order.
 */
#include "store/BatchOutputPlan.h"

#include <map>

#include "platform/FileIdentity.h"
#include "store/ChartFile.h"

namespace kel {
namespace {

// An output's name as reported, with the key it is compared by.
struct Output {
  std::string name;
  std::string key;
};

// The conversions that write one output, with different inputs; two are
// enough to tell any of them another.
using Writers = std::vector<size_t>;

}  // namespace

std::vector<std::optional<std::string>> RefuseClashingOutputs(
    const std::vector<PlannedConversion>& conversions, const ConversionOptions& options) {
  FileKeys keys;
  std::vector<std::string> inputKeys;
  std::map<std::string, size_t> inputs;
  for (size_t i = 0; i < conversions.size(); ++i) {
    inputKeys.push_back(keys.Of(ChartInputName(conversions[i].input)));
    // An input listed twice keeps its first conversion.
    inputs.try_emplace(inputKeys.back(), i);
  }

  std::vector<std::vector<Output>> outputs(conversions.size());
  std::map<std::string, Writers> writers;
  for (size_t i = 0; i < conversions.size(); ++i) {
    for (std::string& name : PossibleChartOutputNames(conversions[i].outputStem, options)) {
      std::string key = keys.Of(name);
      Writers& written = writers[key];
      // A writer is added only when its input differs from the first's, so repeated listings of
      // one input never clash: if conversions 0 and 1 from a.kel and b.kel both write x.txt, the
      // list is [0, 1] and both are refused.
      if (written.size() < 2 && (written.empty() || inputKeys[written[0]] != inputKeys[i]))
        written.push_back(i);
      outputs[i].push_back({std::move(name), std::move(key)});
    }
  }

  // The reasons in the order they are told: the input itself, another
  // input, another writer.
  const auto refusal = [&](size_t i) -> std::optional<std::string> {
    for (const Output& output : outputs[i]) {
      if (output.key == inputKeys[i]) return OutputRefusal(output.name, kOutputIsTheInput);
    }
    for (const Output& output : outputs[i]) {
      const auto input = inputs.find(output.key);
      if (input != inputs.end())
        return OutputRefusal(output.name,
                             "it is the input \"" + conversions[input->second].input + "\"");
    }
    for (const Output& output : outputs[i]) {
      for (const size_t other : writers[output.key]) {
        if (inputKeys[other] != inputKeys[i])
          return OutputRefusal(output.name,
                               "it is also written from \"" + conversions[other].input + "\"");
      }
    }
    return {};
  };
  std::vector<std::optional<std::string>> refusals;
  for (size_t i = 0; i < conversions.size(); ++i) refusals.push_back(refusal(i));
  return refusals;
}

}  // namespace kel
