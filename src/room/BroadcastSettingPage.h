#pragma once

#include "model/SavedSetUp.h"
#include "platform/Device.h"
#include "room/BroadcastForm.h"
#include "shell/Page.h"

namespace pavilo {

struct Answer;
struct Services;

/// The own-broadcast tab: the user prepares a broadcast here, and goes on to the room as its caster.
class BroadcastSettingPage : public pavilo::Page {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(pavilo::BroadcastForm* form READ form CONSTANT)

public:
    BroadcastSettingPage(Services& services, PageStack& stack);

    void activate() override;

    BroadcastForm* form() { return &m_form; }
    /// Whether the saved set-up has arrived.
    bool isLoaded() const { return m_saved.has_value(); }

    Q_INVOKABLE void pickCategory();
    Q_INVOKABLE void pickFanClass();
    Q_INVOKABLE void broadCastStart();

private:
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
    BroadcastForm m_form;
    std::optional<SavedSetUp> m_saved;
    bool m_starting = false;
};

} // namespace pavilo
