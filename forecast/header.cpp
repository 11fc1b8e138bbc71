#include "header.h"

#include "app/core/root.h"
#include "app/core/tracker.h"
#include "forecastlog.h"
#include "headerart.h"
#include "search/favourites.h"
#include "spokentext.h"

#include <QDesktopServices>
#include <QPointer>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace teesky {

namespace {
constexpr double kMinTouchMm = 7; // the smallest press area a fingertip hits reliably
}

header::header(const CourseDetail &course, Root *root, QWidget *parent)
    : QWidget(parent), m_course(course), m_root(root)
{
    setObjectName(QStringLiteral("header"));
}

bool header::event(QEvent *event)
{
    if (m_built.first(this, event))
        init();
    return QWidget::event(event);
}

void header::init()
{
    Root *r = m_root;
    const bool ios = r->isIos();
    const int s = ios ? int(std::lround(r->dpToPixels(8, Axis::Y))) : 0;
    const int barHeight = int(std::lround(r->dpToPixels(ios ? 60 : 48, Axis::Y)));
    m_gradientHeight = int(std::lround(r->dpToPixels(48, Axis::Y)));
    resize(r->stagePercentage(Axis::X, 100), barHeight);

    auto *star = new StarArt(this);
    const int leftMargin = (barHeight - StarArt::kNatural) / 2 - s;
    const double scale = r->dpToPixels(22, Axis::Y) / StarArt::kNatural;
    const auto scaled = [scale](QWidget *w) {
        w->resize(int(std::lround(w->width() * scale)), int(std::lround(w->height() * scale)));
    };
    scaled(star);
    int starY = (barHeight - star->width()) / 2;
    const int starX = width() - starY - star->width() + s;
    starY += s;
    star->move(starX, starY);
    _starlight = star;

    // Every control is drawn at the star's scale; its pressable area is at
    // least 7 mm square, which a finger needs, centred on the drawing.
    const int art = int(std::lround(HeaderButton::kNatural * scale));
    const int minPress = int(std::ceil(r->dpToPixels(kMinTouchMm / 25.4 * 160, Axis::X)));
    const QRect bar = rect();
    const auto make = [&](HeaderButton::Kind kind, int x, int y) {
        auto *button = new HeaderButton(kind, this);
        button->placeArt(QRect(x, y, art, art), minPress, bar);
        return button;
    };
    // Centred vertically in the bar and moved down by s.
    const int buttonY = (barHeight - art) / 2 + s;

    const QPoint favourite = star->pos() + QPoint(star->width() - art, star->height() - art) / 2;
    _favorite_btn = make(HeaderButton::FavoriteArea, favourite.x(), favourite.y());
    connect(_favorite_btn, &QAbstractButton::released, this, &header::pressFavorite);
    star->raise();

    _search_btn = make(HeaderButton::SearchBack, leftMargin, buttonY);
    connect(_search_btn, &QAbstractButton::released, this, &header::pressSearch);

    const int gap = int(std::lround(r->dpToPixels(25, Axis::X)));
    int nextX = leftMargin + art + gap;
    // Only a number the dialler can take gets a call button.
    const bool dialable = isDialable(m_course.phone);
    if (!m_course.phone.isEmpty() && !dialable)
        qCDebug(lcForecast) << "No call button: the phone text is not a dialable number:" << m_course.phone.left(80);
    if (dialable) {
        _phone_btn = make(HeaderButton::Phone, leftMargin + art + gap, buttonY);
        nextX = leftMargin + 2 * (art + gap);
        connect(_phone_btn, &QAbstractButton::released, this, &header::pressCall);
    }
    // Only a homepage that opens as a web page gets a web button.
    const bool webPage = !homepageAddress(m_course.homepage).isEmpty();
    if (!m_course.homepage.isEmpty() && !webPage)
        qCDebug(lcForecast) << "No web button: the homepage is not a web address:" << m_course.homepage.left(80);
    if (webPage) {
        // Next to the call button (or in its place), in reach of the thumb.
        _www_btn = make(HeaderButton::Web, nextX, buttonY);
        connect(_www_btn, &QAbstractButton::released, this, &header::pressWeb);
    }

    // 10 px left of the star, or further when the two press areas would
    // overlap: a press between them must not be a guess.
    auto *temp = make(HeaderButton::TempScale, starX - art - 10, buttonY);
    const int overlap = temp->geometry().right() - _favorite_btn->geometry().left() + 1;
    if (overlap > 0)
        temp->shift(-overlap);
    _tempScale_btn = temp;
    connect(_tempScale_btn, &QAbstractButton::released, this, &header::pressTempScale);

    _starlight->setVisible(isFavorite());
    // Tab goes left to right along the bar.
    QList<QWidget *> chain{_search_btn, _phone_btn, _www_btn, _tempScale_btn, _favorite_btn};
    chain.removeAll(nullptr);
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    describeControls();
}

void header::describeControls()
{
    const bool favourite = _starlight && !_starlight->isHidden();
    const TemperatureScale scale = m_root ? m_root->temperatureScale() : TemperatureScale::Celsius;
    for (QAbstractButton *button : {_search_btn, _phone_btn, _www_btn, _tempScale_btn, _favorite_btn}) {
        if (auto *control = qobject_cast<HeaderButton *>(button)) {
            const SpokenText::Control texts = SpokenText::headerControl(control->kind(), m_course, favourite, scale);
            control->setAccessibleName(texts.name);
            control->setAccessibleDescription(texts.description);
        }
    }
}

bool header::isFavorite()
{
    storedFavs = m_root->loadLocalItem(Favourites::kKey);
    return Favourites::isFavorite(m_root->localStore(), m_course.array);
}

void header::trackButton(const QString &label)
{
    m_root->tracker()->trackEvent(QStringLiteral("CourseForecast"), QStringLiteral("button"), label);
}

void header::pressFavorite()
{
    bool kept = true;
    Favourites::toggle(m_root->localStore(), m_course.array, m_root->tracker(), &kept);
    // A change that could not be saved leaves the star as the store has it.
    if (!kept)
        qCDebug(lcForecast) << "Could not keep the favourite change of course" << m_course.id.left(40);
    _starlight->setVisible(isFavorite());
    describeControls();
}

void header::pressSearch()
{
    trackButton(QStringLiteral("Press search"));
    m_root->initSearchScreen();
}

void header::pressCall()
{
    trackButton(QStringLiteral("Press Call button"));
    openOrSay(QUrl(QStringLiteral("tel:") + m_course.phone),
              tr("This system has no program for phone calls. The course's number is %1.").arg(m_course.phone));
}

void header::openOrSay(const QUrl &url, const QString &message)
{
    if (QDesktopServices::openUrl(url))
        return;
    qCWarning(lcForecast).noquote() << "The system could not open" << url.toDisplayString().left(120);
    if (m_root)
        m_root->showFailure(message, [root = QPointer<Root>(m_root), url, message] {
            if (root)
                root->hideLoadbar();
            if (!QDesktopServices::openUrl(url) && root)
                root->showFailure(message, {});
        });
}

QUrl header::homepageAddress(const QString &homepage)
{
    const auto isWeb = [](const QUrl &url) {
        const QString scheme = url.scheme().toLower();
        return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            && !url.host().isEmpty();
    };
    const QUrl url(homepage, QUrl::StrictMode);
    if (isWeb(url))
        return url;
    // A text that names a scheme of its own ("javascript:", "file:", "mailto:")
    // is no bare host, but "host:8080/path" is: a colon before any slash
    // starts a port only when digits follow it.
    static const QRegularExpression named(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9]+(?:[/?#]|$))"));
    if (homepage.startsWith(QLatin1Char('/')) || named.match(homepage).hasMatch())
        return {};
    const QUrl bare(QStringLiteral("http://") + homepage, QUrl::StrictMode);
    return isWeb(bare) ? bare : QUrl();
}

bool header::isDialable(const QString &phone)
{
    static const QRegularExpression dialable(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9 +\\-().\\/]*[0-9][0-9 +\\-().\\/]*")));
    return dialable.match(phone).hasMatch();
}

void header::pressWeb()
{
    trackButton(QStringLiteral("Press WWW button"));
    // Only web pages: a homepage that names another scheme is not opened.
    const QUrl url = homepageAddress(m_course.homepage);
    if (url.isEmpty()) {
        qCDebug(lcForecast) << "Not opening homepage" << m_course.homepage.left(80);
        return;
    }
    openOrSay(url, tr("This system has no program for web pages. The course's site is %1.").arg(url.toDisplayString()));
}

void header::pressTempScale()
{
    trackButton(QStringLiteral("Toggle tempscale"));
    m_root->toggleTempScale();
    describeControls();
}

void header::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double alpha = m_root ? m_root->colorScheme().alpha : 0.2;
    QLinearGradient g(0, 0, 0, m_gradientHeight);
    g.setColorAt(0, QColor::fromRgbF(0, 0, 0, alpha / 3));
    g.setColorAt(1, QColor::fromRgbF(0, 0, 0, alpha / 2));
    p.fillRect(rect(), g);
}

} // namespace teesky
