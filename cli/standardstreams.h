#pragma once

// Standard input, output and error as the program was given them.

// Puts /dev/null on any of descriptors 0, 1 and 2 that was closed, so that no
// file the program opens later takes its number, and remembers which were.
// Called first thing, before anything else opens a descriptor.
void GuardStandardStreams();

// Whether the descriptor (0, 1 or 2) was closed when the program started.
bool StandardStreamWasClosed(int fd);
