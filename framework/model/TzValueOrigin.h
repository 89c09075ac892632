#pragma once
// Where a value set on an attribute comes from, given with the call that sets it.
//
// Given: a user typed or chose it, or a settings file, a script or a wizard gives it; it is
// held to its row's range (refused, with the range's message) and to what its data size and
// field hold.
// Held: a drive holds it, or held it (a read, a copy of a drive or of its clipboard object,
// a copy between drives, a file written from a drive); it is kept as it is, past the row's
// range too (newer firmware's values), and only what the data size and field cannot hold is
// refused. A kept value past its range is noted where a TzValueNotes collects.
// Own: the program's own rule gives it (a scope preset, the main gains copied into the
// alternate set, a conversion's result with its own warnings): kept as Held is.

enum class TzValueOrigin { Given, Held, Own };
