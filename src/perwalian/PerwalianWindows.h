#pragma once

// The windows of study plans, short semesters, grades, leave and final projects.
// Registers each with the program's window factories (WindowFactories.h).
void RegisterPerwalianWindows();
