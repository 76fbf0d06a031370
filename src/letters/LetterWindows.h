#pragma once

// The windows of letters and ministry reports: exam permission letters, make-up exam list, graduation statement, ministry student report and grade-point list, final-project report, diploma collection forms.
// Registers each with the program's window factories (WindowFactories.h).
void RegisterLetterWindows();
