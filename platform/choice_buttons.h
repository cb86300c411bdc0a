#pragma once

class QToolBar;

// Tools read a checkable tool button as a check box, even where its action
// is one of an exclusive group: a choice of one of several, such as the
// preview's zooms. Those buttons of `bar` are read as radio buttons instead
// ("Fit, radio button, selected"); they look and work as before. Call it
// before the bar is shown, once its actions are in their groups.
void ReadChoicesAsRadioButtons(QToolBar* bar);
