#pragma once

#include "app/core/layoutonce.h"
#include "service/courserecords.h"

#include <QJsonValue>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class QAbstractButton;

namespace teesky {

class Root;

// The bar at the top of the forecast screen: back to the search, call the
// course, open its site, switch °C/°F, and the favourite star. Built once,
// when added to the tree, so its height is final when the screen reads it.
class header : public QWidget
{
    Q_OBJECT
public:
    header(const CourseDetail &course, Root *root, QWidget *parent = nullptr);

    bool isFavorite();
    // The address the web button opens for a homepage text: http and https
    // addresses with a host as they are, a bare host name (with an optional
    // path) as "http://" + the text; empty for anything else.
    static QUrl homepageAddress(const QString &homepage);
    // True for a text of digits and the visual separators + - ( ) . / and
    // blanks, with at least one digit: the only texts opened as "tel:".
    static bool isDialable(const QString &phone);
    bool isBuilt() const { return m_built.done(); }

    QAbstractButton *_search_btn = nullptr;
    QAbstractButton *_phone_btn = nullptr;
    QAbstractButton *_www_btn = nullptr;
    QAbstractButton *_tempScale_btn = nullptr;
    QAbstractButton *_favorite_btn = nullptr;
    QWidget *_starlight = nullptr;
    QJsonValue storedFavs;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    // Opens the address in the system; when nothing there can, the golfer
    // is told so (with the number or address to use elsewhere).
    void openOrSay(const QUrl &url, const QString &message);
    void init();
    void pressFavorite();
    void pressSearch();
    void pressCall();
    void pressWeb();
    void pressTempScale();
    void trackButton(const QString &label);
    void describeControls();

    CourseDetail m_course;
    QPointer<Root> m_root;
    LayOutOnce m_built;
    int m_gradientHeight = 0;
};

} // namespace teesky
