#pragma once

// The printed page of a reading, drawn the same way for a PDF file and for a
// printer: a heading with the sign, the name and the count beside the sign's
// picture, the 27 fields under the seven page titles, and a footer with the
// product and version. No widgets: it needs only a QGuiApplication.
//
// What the rest of the program calls, each in the file of its job:
#include "print/pagefortwo.h"  // the page of a reading for two
#include "print/pagelayout.h"  // the page of one reading, flowed over pages
#include "print/paper.h"       // the paper a reading is printed on
#include "print/pdfdocument.h" // the PDF document, its title, file name and saving
