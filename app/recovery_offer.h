#pragma once

class MainWindow;

// At start, before anything else: when programs that no longer run left
// recovery copies, asks the teacher what to do with each (RecoveryDialog).
// Recover opens the copy as the modified gradebook of its original file and
// makes it this program's copy; Discard removes it; the others stay for a
// later start. A copy that cannot be read is shown and kept.
void OfferRecovery(MainWindow& window);
