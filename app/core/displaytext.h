#pragma once

#include <QString>

namespace teesky {

// Texts from outside (course names, towns, addresses) as they may be shown.
namespace DisplayText {

// Control characters (C0, DEL, C1) removed; the ones that break lines or
// tab (and the line and paragraph separators) become a blank, so a text
// stays on its lines. Unpaired surrogates become U+FFFD. Isolates are
// balanced: a stray U+2069 is dropped and open ones are closed at the end.
// For a text that is a label of its own.
QString clean(const QString &text);

// clean(text) isolated in U+2068 ... U+2069: its direction cannot reorder
// the text around it. For a text shown inside another (a row "name, town",
// a message that quotes a name).
QString field(const QString &text);

// A list row's "<name>, <town>", each field isolated.
QString row(const QString &name, const QString &town);

// A text as a screen reader gets it: without the invisible direction marks,
// embeddings and isolates, which braille displays would show.
QString spoken(const QString &text);

} // namespace DisplayText

} // namespace teesky
