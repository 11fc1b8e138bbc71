#pragma once

#include <QTranslator>

namespace teesky {

// A translation into no language: every text comes back 40 % longer, its
// letters accented and its vowels repeated, in brackets ("Search" becomes
// "[Šéééâârçh]"), so that the layout test (and a run with the hidden
// --lang pseudo) shows where longer texts and taller glyphs no longer fit.
// Placeholders (%1 to %9, %n, %L1), HTML tags and entities and the "&" of
// keyboard shortcuts stay as they are.
class PseudoTranslator : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    static QString pseudo(const QString &source);
};

} // namespace teesky
