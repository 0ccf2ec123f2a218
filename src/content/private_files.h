#pragma once

#include <QStringList>

// Where the program's private files (the media player's engine, the voice
// program) may be, best first: the private folder beside an installed
// program, found from the executable so the package can be relocated, and,
// for the program, tests and benchmarks run from the build tree, that tree's
// copy. An installed program never looks in the build tree.
QStringList private_file_candidates(const QString& file_name);
