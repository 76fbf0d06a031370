#pragma once

// The windows of the master data: students, lecturers, course catalogues.
// Registers each with the program's window factories (WindowFactories.h).
void RegisterMasterWindows();
