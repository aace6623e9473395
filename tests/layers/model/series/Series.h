// Keeps to its layer: a series builds on the chart and everything below it.
#pragma once

#include "model/chart/Chart.h"
#include "model/titles/Title.h"
#include "persist/Stream.h"
