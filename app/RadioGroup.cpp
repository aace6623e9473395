/*
 * Builds one radio button per item in a vertical layout and registers each in the button group
 * with its index as id. As a result, checkedId gives the selected index and SetItemIndex ignores
 * an index without a button.
 */
#include "app/RadioGroup.h"

#include <QVBoxLayout>

namespace kel {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
  auto* column = new QVBoxLayout(this);
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i], this);
    FButtons.addButton(item, i);
    column->addWidget(item);
  }
}

void RadioGroup::SetItemIndex(int index) {
  if (QRadioButton* item = Item(index)) item->setChecked(true);
}

QRadioButton* RadioGroup::Item(int index) const {
  return static_cast<QRadioButton*>(FButtons.button(index));
}

}  // namespace kel
