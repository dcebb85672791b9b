#pragma once

#include "print/pagedrawing.h"

// The drawing of a page from its module, loaded on the first page made:
// beside the program in a build tree, in the private library folder once
// installed. A module that cannot be loaded draws nothing, and the caller
// says the page could not be drawn.
PageDrawing LoadedPageDrawing();
