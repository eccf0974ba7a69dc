#pragma once

#include "model/editor_values.h"

namespace quaystead::test {

// The values the window shows right after a start with the shipped template: nothing differs from the game.
EditorValues ShippedValues();

// Changes every value the generator writes, each away from the game's: every ModOp the generator knows.
void ChangeEveryValue(EditorValues& values);

// The shipped values with every value changed.
EditorValues EveryValueChanged();

}  // namespace quaystead::test
