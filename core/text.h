#pragma once

#include <QString>

// Removes only the blank (code 32) at both ends; tabs and other white space stay.
QString TrimBlanks(const QString& text);

// Control characters (C0, DEL and C1) as visible stand-ins, so a name never
// moves the cursor or rings the bell of the terminal that shows it.
QString VisibleText(const QString& text);
