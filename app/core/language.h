#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace teesky {

// The app's language, chosen once at start: English (the texts in the
// code) or one of the translations it carries.
namespace language {

constexpr auto kEnglish = "en";
// Not listed: every text 40 % longer and in brackets, English formats, for
// looking at layouts (PseudoTranslator).
constexpr auto kPseudo = "pseudo";
// The codes of the carried translations, in the order --help lists them.
QStringList shipped();
// English and the shipped codes: what --lang takes.
QStringList known();

// The code --lang names, lower-cased; empty with *error set when the app
// carries no such language.
QString fromOption(const QString &text, QString *error);
// The first of the system's UI languages ("de-CH", "nb_NO", "no") the app
// carries; English when none is.
QString fromUiLanguages(const QStringList &uiLanguages);

// The locale formatting reads for a language code; English keeps the
// app's British forms.
QLocale localeFor(const QString &code);
// The resource path of a shipped translation (":/i18n/teesky_de.qm").
QString translationFile(const QString &code);

// Makes code the app's language: installs its translation (and Qt's own,
// when installed) on the running application, replacing an earlier
// choice, and sets the default locale. False when the translation of a
// shipped language does not load.
bool install(const QString &code);

} // namespace language
} // namespace teesky
