#pragma once

#include "options_values.h"

Category MakeCategory(const char* name, double percent, bool dropLowest);
Grade MakeGrade(const char* name, int category, double points, double weight);

// Values for the options dialog of a small class: three categories (Tests 50,
// Homework 33.333 dropping its lowest, Quizzes 16.667), four grades in
// categories 0, 1, 2 and 2 with numbers the boxes cannot show exactly (three
// significant digits), the last one current, letters A and B both ways, a
// description and a display font.
OptionsValues SampleOptions();
