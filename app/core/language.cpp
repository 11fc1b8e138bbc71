/*
 * Chooses a language code and puts it into effect. fromOption and fromUiLanguages reduce an
 * option's text or a list of language tags to a code; install takes a code, sets the default
 * locale and swaps the translators. The installed translators are remembered in two function
 * statics, so that the next install can remove them first.
 */
#include "language.h"

#include "pseudotranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QTranslator>

namespace teesky::language {

namespace {

Q_LOGGING_CATEGORY(lcLanguage, "teesky.language")

QPointer<QTranslator> &appTranslator()
{
    // The translators are children of the application, so the QPointer turns null when the
    // application deletes them.
    static QPointer<QTranslator> t;
    return t;
}

QPointer<QTranslator> &qtTranslator()
{
    static QPointer<QTranslator> t;
    return t;
}

void drop(QPointer<QTranslator> &t)
{
    if (t) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace

QStringList shipped()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
            QStringLiteral("sv"), QStringLiteral("nb"), QStringLiteral("da")};
}

QStringList known()
{
    return QStringList{QLatin1String(kEnglish)} + shipped();
}

QString fromOption(const QString &text, QString *error)
{
    // Outer blanks and case do not matter: " DE " gives "de". The pseudo language is accepted but
    // not listed in the message.
    const QString code = text.trimmed().toLower();
    if (known().contains(code) || code == QLatin1String(kPseudo))
        return code;
    *error = QStringLiteral("--lang wants one of %1, not \"%2\"")
                 .arg(known().join(QStringLiteral(", ")), text.left(40));
    return {};
}

QString fromUiLanguages(const QStringList &uiLanguages)
{
    for (const QString &tag : uiLanguages) {
        // Only the language part counts: "nn-NO" gives "nn" and then "nb". With "it-IT", "de-AT"
        // the first is passed over and "de" is returned.
        QString code = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        // Norwegian without a written form, or Nynorsk, whose readers read
        // Bokmål more readily than English.
        if (code == QLatin1String("no") || code == QLatin1String("nn"))
            code = QStringLiteral("nb");
        if (code == QLatin1String(kEnglish) || shipped().contains(code))
            return code;
    }
    return QLatin1String(kEnglish);
}

QLocale localeFor(const QString &code)
{
    if (code.isEmpty() || code == QLatin1String(kEnglish) || code == QLatin1String(kPseudo))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale(code);
}

QString translationFile(const QString &code)
{
    return QStringLiteral(":/i18n/teesky_%1.qm").arg(code);
}

bool install(const QString &code)
{
    drop(appTranslator());
    drop(qtTranslator());
    // Set before a translator goes in, as installTranslator sends a language change event whose
    // handlers may format numbers and dates.
    QLocale::setDefault(localeFor(code));
    auto *app = QCoreApplication::instance();
    if (code == QLatin1String(kPseudo)) {
        auto *pseudo = new PseudoTranslator(app);
        QCoreApplication::installTranslator(pseudo);
        appTranslator() = pseudo;
        return true;
    }
    // A code that is not shipped, English among them, needs no translator: the texts in the source
    // are shown.
    if (!shipped().contains(code))
        return true;
    auto *ours = new QTranslator(app);
    if (!ours->load(translationFile(code))) {
        qCWarning(lcLanguage) << "The translation" << translationFile(code) << "does not load";
        delete ours;
        return false;
    }
    QCoreApplication::installTranslator(ours);
    appTranslator() = ours;
    // Qt's own texts (the standard dialogs' buttons), when the system has them.
    auto *qt = new QTranslator(app);
    // Qt's texts are optional: without them install still returns true.
    if (qt->load(localeFor(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qtTranslator() = qt;
    } else {
        delete qt;
    }
    qCDebug(lcLanguage) << "Language" << code;
    return true;
}

} // namespace teesky::language
