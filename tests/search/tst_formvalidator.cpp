/*
 * Checks the suggestion form's entry rules without showing the form. Qt Test calls each _data()
 * method first and then runs the test of the same name once per row, so a new case is a new row.
 * The form rows put four texts through the validator of suggestionForm(), the other rows call
 * isValidEmail() and courseSuggester::accepted() directly. The rows share no state and may run in
 * any order.
 */
#include "search/coursesuggester.h"
#include "search/formvalidator.h"

#include <QtTest>

using namespace teesky;

class TestFormValidator : public QObject
{
    Q_OBJECT
private slots:
    void form_data();
    void form();
    void email_data();
    void email();
    void answers_data();
    void answers();
};

void TestFormValidator::form_data()
{
    // form() reads texts[0] to texts[3], so a row needs all four, in this order.
    QTest::addColumn<QStringList>("texts"); // course name, country, name, e-mail
    QTest::addColumn<QString>("messages");
    QTest::newRow("untouched form")
        << QStringList{"Course Name", "Country", "Your name", "Your e-mailaddress"}
        << "Course Name is not valid!, Country is not valid!, Name is not valid!, Email must be valid!";
    QTest::newRow("two letters") << QStringList{"Ab", "Netherlands", "Jan", "j@example.org"}
                                 << "Field courssename_txt is too small !";
    // Length and blankness are separate rules: three spaces are long enough, yet count as no
    // entry.
    QTest::newRow("three spaces") << QStringList{"   ", "Netherlands", "Jan", "j@example.org"}
                                  << "Course Name is required!";
    // Spaces count towards the length: "  a" has three characters and passes, where "Ab" with two
    // does not.
    QTest::newRow("two spaces and a letter") << QStringList{"  a", "Netherlands", "Jan", "j@example.org"} << "";
    QTest::newRow("empty everything") << QStringList{"", "", "", ""}
                                      << "Course Name is required!, Country is required!, Your name is required!, Email is required!";
    QTest::newRow("tab and line feed only") << QStringList{"Oak", "NL", "\n\t ", "j@example.org"}
                                            << "Field country_txt is too small !, Your name is required!";
    QTest::newRow("valid") << QStringList{"Oak & Pine = Best", "Netherlands", "Jan de Vries", "JAN@EXAMPLE.ORG"} << "";
}

void TestFormValidator::form()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, messages);
    const FormValidator v = FormValidator::suggestionForm();
    QCOMPARE(v.errorTextField, QStringLiteral("msg_txt"));
    // QMap sorts its keys, which puts country_txt before courssename_txt. The expected messages
    // start with the course name, so their order has to come from the validator.
    const QMap<QString, QString> fields{{QStringLiteral("courssename_txt"), texts[0]},
                                        {QStringLiteral("country_txt"), texts[1]},
                                        {QStringLiteral("name_txt"), texts[2]},
                                        {QStringLiteral("email_txt"), texts[3]}};
    // No messages join to an empty string, the value the valid rows expect.
    QCOMPARE(v.validate(fields).join(QStringLiteral(", ")), messages);
}

void TestFormValidator::email_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "jan@example.org" << true;
    QTest::newRow("capitals") << "JAN.DE-VRIES@EXAMPLE.ORG" << true;
    QTest::newRow("plus sign") << "jan+golf@example.org" << false;
    QTest::newRow("extension of 1") << "a@b.c" << false;
    QTest::newRow("extension of 2") << "a@b.nl" << true;
    QTest::newRow("extension of 3") << "a@b.com" << true;
    QTest::newRow("extension of 4") << "a@b.info" << true;
    // Lengths 2, 3, 4 and 6 pass while 5 fails, so the rule is a set of lengths, not a range.
    QTest::newRow("extension of 5") << "a@b.abcde" << false;
    QTest::newRow("extension of 6") << "a@b.museum" << true;
    QTest::newRow("extension of 7") << "a@b.abcdefg" << false;
    QTest::newRow("two @") << "a@b@c.com" << false;
    QTest::newRow("nothing before @") << "@b.com" << false;
    QTest::newRow("no dot") << "a@bcom" << false;
    QTest::newRow("empty first piece") << "a@.com" << false;
    QTest::newRow("subdomain") << "a@mail.b.co" << true;
    QTest::newRow("space") << "a b@c.com" << false;
    QTest::newRow("accent") << "josé@c.com" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFormValidator::email()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(isValidEmail(address), valid);
}

void TestFormValidator::answers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("1") << QByteArray("1") << true;
    // The answer is compared whole: one byte more, even a line feed, means refusal.
    QTest::newRow("1 and a line feed") << QByteArray("1\n") << false;
    QTest::newRow("space before") << QByteArray(" 1") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("html") << QByteArray("<html>1</html>") << false;
}

void TestFormValidator::answers()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);
    QCOMPARE(courseSuggester::accepted(answer), accepted);
}

QTEST_GUILESS_MAIN(TestFormValidator)
#include "tst_formvalidator.moc"
