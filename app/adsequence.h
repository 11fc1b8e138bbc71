#pragma once

#include <QObject>

namespace teesky {

class advertisement_admob;
class main;

// When the advertisements show. Outside iOS the advertising controller is
// made at the first forecast screen; from then on the banner sits at the
// bottom on a forecast screen and at the top on the search screen, and the
// back key shows the interstitial. On iOS nothing is ever made.
class AdSequence : public QObject
{
    Q_OBJECT
public:
    AdSequence(main &root, bool ios);

    advertisement_admob *ad() const { return m_ad; }
    // Whether the back key shows an interstitial.
    bool running() const { return m_ad && !m_ios; }

    void searchShown();
    void forecastShown();
    // The comparison leaves the top to its header: the banner goes below.
    void compareShown();
    // exitAfter: the app ends when this interstitial is closed.
    void showInterstitial(bool exitAfter);

signals:
    void exitRequested();

private:
    void makeAdvertising();

    main &m_root;
    const bool m_ios;
    advertisement_admob *m_ad = nullptr;
};

} // namespace teesky
