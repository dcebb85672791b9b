#pragma once

#include <QByteArray>
#include <QString>

// What the command line writes: its one-line messages on standard error and
// its bytes on a descriptor, each failure with the system's reason.

// "tavrin: WHAT" on standard error; answers the status 1.
int ReportFailure(const QString& what);

// "tavrin: WHAT (see 'tavrin --help')" on standard error; answers the status 2.
int ReportWrongUse(const QString& what);

// "FILE: REASON", the one shape of every message about a file.
QString AboutFile(const QString& file, const QString& reason);

// The name messages give standard output.
QString StandardOutputName();

// Writes every byte to the descriptor, through short writes and signals.
// Answers 0, or the errno of the write that failed; a standard stream that
// was closed at start fails with EBADF, as a write to it would have.
int WriteToDescriptor(int fd, const QByteArray& bytes);
