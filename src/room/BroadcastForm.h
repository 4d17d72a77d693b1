#pragma once

#include "model/ChannelInfo.h"
#include "model/CollectionManager.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pavilo {

struct SavedSetUp;

/// What the controls of the set-up page show and hold.
class BroadcastForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the set-up page")
    Q_PROPERTY(QString title MEMBER title NOTIFY changed)
    Q_PROPERTY(bool adult MEMBER adult NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER locked NOTIFY changed)
    Q_PROPERTY(QString password MEMBER password NOTIFY changed)
    Q_PROPERTY(int userMax READ userMax NOTIFY changed)
    Q_PROPERTY(QString userMaxText READ userMaxText NOTIFY changed)
    Q_PROPERTY(int watchCommonLimit READ watchCommonLimit NOTIFY changed)
    Q_PROPERTY(QStringList categoryLabels READ categoryLabels CONSTANT)
    Q_PROPERTY(int categoryIndex READ categoryIndex NOTIFY changed)
    Q_PROPERTY(QStringList castTypes READ castTypes CONSTANT)
    Q_PROPERTY(int castTypeIndex READ castTypeIndex NOTIFY changed)
    Q_PROPERTY(bool fansOnly READ fansOnly NOTIFY changed)
    Q_PROPERTY(QStringList fanLabels READ fanLabels CONSTANT)
    Q_PROPERTY(int fanIndex READ fanIndex NOTIFY changed)
    Q_PROPERTY(QStringList qualities READ qualities NOTIFY qualitiesChanged)
    Q_PROPERTY(int qualityIndex READ qualityIndex NOTIFY changed)
    Q_PROPERTY(QStringList viewModes READ viewModes CONSTANT)
    Q_PROPERTY(int viewModeIndex READ viewModeIndex NOTIFY changed)

public:
    /// A fan level without a name, or an empty preset name, gets the usual one.
    BroadcastForm(const QString& partnerCode, const QStringList& fanLevelNames, const QString& camQuality);

    void load(const SavedSetUp& saved);
    /// What the user has to put right before a start; empty when all is well.
    QString complaint() const;
    void setChannelInfo(ChannelInfo& record) const;

    Q_INVOKABLE void userChangeHandler(int value);
    Q_INVOKABLE void changeUserMax(const QString& text);
    Q_INVOKABLE void castTypeChange(int index);
    Q_INVOKABLE void castQualityChange(int index);
    Q_INVOKABLE void changeViewMode(int index);
    /// A choice made in the drop-down lists, by position.
    Q_INVOKABLE void chooseCategory(int index);
    Q_INVOKABLE void chooseFanClass(int index);
    /// A choice made in the list popup, by the chosen row's `num`.
    void categoryChange(int num);

    int userMax() const { return m_userMax; }
    QString userMaxText() const { return m_userMax > 0 ? QString::number(m_userMax) : QString(); }
    int watchCommonLimit() const { return m_watchCommonLimit; }
    const QList<Option>& categories() const { return m_categories; }
    QString categoryLabel() const { return m_categories.value(m_categoryIndex).label; }
    QStringList categoryLabels() const { return labelsOf(m_categories); }
    int categoryIndex() const { return m_categoryIndex; }
    static QStringList castTypes();
    int castTypeIndex() const { return m_castTypeIndex; }
    bool fansOnly() const;
    const QList<Option>& fanClass() const { return m_fanClass; }
    QString fanLabel() const { return m_fanClass.value(m_fanIndex).label; }
    QStringList fanLabels() const { return labelsOf(m_fanClass); }
    int fanIndex() const { return m_fanIndex; }
    QStringList qualities() const;
    /// -1 while the server offers no preset of the chosen name.
    int qualityIndex() const;
    QString camQuality() const { return m_camQuality; }
    static QStringList viewModes();
    int viewModeIndex() const { return m_viewModeIndex; }
    QString screenType() const;

    QString title;
    bool adult = false;
    bool locked = false; ///< The password counts only while this is on.
    QString password;

signals:
    void changed();
    void qualitiesChanged();

private:
    void setPresets(const QStringList& names);
    QString roomPassword() const;

    const QList<Option> m_categories;
    QList<Option> m_fanClass = CollectionManager::fanClass();
    QList<Option> m_arrVideoConfig = CollectionManager::qualityList();
    QString m_camQuality;
    int m_userMax = 300;
    int m_watchCommonLimit = 500;
    int m_categoryIndex = 0;
    int m_castTypeIndex = 0;
    int m_fanIndex = 0;
    int m_savedFanIndex = 0;
    int m_viewModeIndex = 0;
};

} // namespace pavilo
