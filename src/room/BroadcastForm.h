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
    /// What the saved set-up last put into the fields that it fills.
    struct Filled {
        QString title;
        bool adult = false;
        int categoryIndex = 0;
        int castTypeIndex = 0;
        int userMax = 300;
    };
    /// The choices besides the four texts and flags below, and what the server offers to choose from.
    struct State {
        QList<Option> arrVideoConfig = CollectionManager::qualityList();
        QString camQuality;
        int userMax = 300;
        int watchCommonLimit = 500;
        int categoryIndex = 0;
        int castTypeIndex = 0;
        int fanIndex = 0;
        int savedFanIndex = 0;
        int viewModeIndex = 0;
        Filled filled;
    };
    /// All that the form holds, for its page to keep while it is not shown.
    struct Kept {
        QString title;
        bool adult = false;
        bool locked = false;
        QString password;
        State state;
    };

    /// A fan level without a name, or an empty preset name, gets the usual one.
    BroadcastForm(const QString& partnerCode, const QStringList& fanLevelNames, const QString& camQuality);

    /// Takes what the server offers, and the saved values for every field that the user has left as it was.
    void load(const SavedSetUp& saved);
    Kept kept() const { return {title, adult, locked, password, m_state}; }
    void restore(const Kept& kept);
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

    int userMax() const { return m_state.userMax; }
    QString userMaxText() const { return m_state.userMax > 0 ? QString::number(m_state.userMax) : QString(); }
    int watchCommonLimit() const { return m_state.watchCommonLimit; }
    const QList<Option>& categories() const { return m_categories; }
    QString categoryLabel() const { return m_categories.value(m_state.categoryIndex).label; }
    QStringList categoryLabels() const { return labelsOf(m_categories); }
    int categoryIndex() const { return m_state.categoryIndex; }
    static QStringList castTypes();
    int castTypeIndex() const { return m_state.castTypeIndex; }
    bool fansOnly() const;
    const QList<Option>& fanClass() const { return m_fanClass; }
    QString fanLabel() const { return m_fanClass.value(m_state.fanIndex).label; }
    QStringList fanLabels() const { return labelsOf(m_fanClass); }
    int fanIndex() const { return m_state.fanIndex; }
    QStringList qualities() const;
    /// -1 while the server offers no preset of the chosen name.
    int qualityIndex() const;
    QString camQuality() const { return m_state.camQuality; }
    static QStringList viewModes();
    int viewModeIndex() const { return m_state.viewModeIndex; }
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
    State m_state;
};

} // namespace pavilo
