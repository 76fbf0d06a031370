#pragma once

// The windows of the menu "Sistem" and the top level: accounts, passwords, change log, backup, the college's profile.
// Registers each with the program's window factories (WindowFactories.h).
void RegisterSystemWindows();
