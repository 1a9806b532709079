#pragma once
// The coded-test tab row of the online and result screens
// ("OnlineTervalinScreen.qml", "ResultTervalinScreen.qml"): whether the
// settings, blanks and results tabs can be chosen, the tab the next
// measurement starts from (the coded-test step reads it from its thread),
// and the titles the measurement screen left for the first two tabs. The
// screens offer it as their property tabBar.

#include <QObject>
#include <QString>

#include <atomic>

namespace context {

class KitTabBar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool bTabbarSettings_D_T_Enable READ bTabbarSettings_D_T_Enable WRITE setBTabbarSettings_D_T_Enable
                   NOTIFY bTabbarSettings_D_T_EnableChanged)
    Q_PROPERTY(bool bTabbarBlanks_S_R_Enable READ bTabbarBlanks_S_R_Enable WRITE setBTabbarBlanks_S_R_Enable NOTIFY
                   bTabbarBlanks_S_R_EnableChanged)
    Q_PROPERTY(bool bTabbarResults_Enable READ bTabbarResults_Enable WRITE setBTabbarResults_Enable NOTIFY
                   bTabbarResults_EnableChanged)
    Q_PROPERTY(int currentIndexTabForStartAMeasurement READ currentIndexTabForStartAMeasurement WRITE
                   setCurrentIndexTabForStartAMeasurement NOTIFY currentIndexTabForStartAMeasurementChanged)

public:
    enum Tab
    {
        kSettings = 0,
        kBlanks = 1,
        kResults = 2,
    };

    KitTabBar(QObject* parent, int currentIndex);

    // The three switches and the tab, each changed one told to the page.
    void show(bool settings, bool blanks, bool results, int index);
    // The same before the page reads them: nothing is told.
    void preset(bool settings, bool blanks, bool results, int index);

    bool bTabbarSettings_D_T_Enable() const { return m_settings; }
    bool bTabbarBlanks_S_R_Enable() const { return m_blanks; }
    bool bTabbarResults_Enable() const { return m_results; }
    int currentIndexTabForStartAMeasurement() const { return m_currentIndex; }

    Q_INVOKABLE QString getTabbarSettingsTitle() const;
    Q_INVOKABLE QString getTabbarBlankssTitle() const;
    // 1 zero, 2 reagent blank, 3 sample blank, 4 sample.
    Q_INVOKABLE int getBlankSRMeasureType() const;

public Q_SLOTS:
    void setBTabbarSettings_D_T_Enable(bool enable);
    void setBTabbarBlanks_S_R_Enable(bool enable);
    void setBTabbarResults_Enable(bool enable);
    void setCurrentIndexTabForStartAMeasurement(int index);

Q_SIGNALS:
    void bTabbarSettings_D_T_EnableChanged();
    void bTabbarBlanks_S_R_EnableChanged();
    void bTabbarResults_EnableChanged();
    void currentIndexTabForStartAMeasurementChanged();

private:
    bool m_settings = false;
    bool m_blanks = false;
    bool m_results = true;
    std::atomic<int> m_currentIndex;
};

} // namespace context
