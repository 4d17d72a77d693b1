#pragma once

#include "model/SavedSetUp.h"
#include "platform/Device.h"
#include "room/BroadcastForm.h"
#include "shell/Page.h"

#include <QHash>

#include <memory>

namespace pavilo {

struct Answer;
struct Services;

/// The own-broadcast tab: the user prepares a broadcast here, and goes on to the room as its caster.
///
/// The form lasts as long as the tab: each build takes it from the page data, where the last one left it, so that a
/// visit elsewhere, a start or a broadcast changes nothing that the user chose. Each user has a form of their own.
/// Each build reads the saved set-up again: its answer renews what the room takes from it, and fills only the fields
/// that the user has not changed (`BroadcastForm::load`). Of two reads answered out of order, the newer one stands.
class BroadcastSettingPage : public pavilo::Page {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(pavilo::BroadcastForm* form READ form CONSTANT)

public:
    BroadcastSettingPage(Services& services, PageStack& stack);
    ~BroadcastSettingPage() override;

    void activate() override;

    BroadcastForm* form() { return &m_form; }
    /// Whether a saved set-up has arrived, on this visit or an earlier one.
    bool isLoaded() const { return m_saved.has_value(); }

    Q_INVOKABLE void pickCategory();
    Q_INVOKABLE void pickFanClass();
    Q_INVOKABLE void broadCastStart();

private:
    /// One user's form as it was left, and the saved set-up that it was filled from.
    struct Kept {
        BroadcastForm::Kept form;
        std::optional<SavedSetUp> saved;
    };
    /// The reads of the saved set-up, numbered, so that an answer older than one already taken is left.
    struct Reads {
        quint64 sent = 0;
        quint64 answered = 0;
    };
    /// The page data: the forms by user id, a guest's under an empty one, and the reads that every build shares.
    struct TabData {
        QHash<QString, Kept> forms;
        std::shared_ptr<Reads> reads = std::make_shared<Reads>();
    };

    QString userId() const;
    void offerLogin();
    void loadRepositoryHandler(const Answer& answer);
    void pick(const QString& title, const QList<Option>& rows, void (BroadcastForm::*choose)(int num));

    bool checkChannelInfo();
    bool checkCaster();
    QString complaint() const;
    void require(Device::Permission permission, const QString& refusal, const std::function<void()>& then);
    void handOver();
    ChannelInfo channelRecord() const;
    void saveBroadSave(const ChannelInfo& record);

    Services& m_services;
    const QString m_owner; ///< Whose form this is.
    BroadcastForm m_form;
    std::optional<SavedSetUp> m_saved;
    std::shared_ptr<Reads> m_reads;
    bool m_starting = false;
};

} // namespace pavilo
