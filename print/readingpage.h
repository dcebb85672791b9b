#pragma once

// The printed page of a reading, drawn the same way for a PDF file and for a
// printer: a heading with the sign, the name and the count beside the sign's
// picture, the 27 fields under the seven page titles, and a footer with the
// product and version. Laid out with Pango and drawn with Cairo: it needs no
// application object.
//
// What the rest of the program calls, each in the file of its job:
#include "print/pagefortwo.h"  // the page of a reading for two
#include "print/pagelayout.h"  // the page of one reading, flowed over pages
#include "print/paper.h"       // the paper a reading is printed on
#include "print/pdfdocument.h" // the PDF document, its title, file name and saving
