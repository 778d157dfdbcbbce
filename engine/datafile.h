// The program's data files live in the start-up directory, whatever the file
// dialogs make the current directory later; text files carry CR LF line ends.
#pragma once

#include <cstdio>

// The working directory recorded by the engine's constructor; empty when it
// could not be had.
extern char g_basePath[256];

// Records the current working directory in g_basePath (at most 255 chars).
// A directory whose path does not fit leaves it empty.
void RecordBasePath();

// fopen, except that only a regular file opens: a directory, a named pipe, a
// device or a socket is refused at once, without waiting on its other end.
// With mode "w" a file is emptied only when it is a regular one.
FILE* OpenFile(const char* path, const char* mode);

// Opens g_basePath + "/" + name with the given fopen mode; nullptr when the
// start-up directory is unknown, the joined path does not fit in 255
// characters or the file does not open.
FILE* OpenDataFile(const char* name, const char* mode);

// Joins g_basePath and name into out (256 chars); 0 when it does not fit or
// the start-up directory is unknown.
int DataFilePath(const char* name, char out[256]);

// fprintf for text files: every '\n' of the output is written as CR LF.
int TextPrintf(FILE* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
