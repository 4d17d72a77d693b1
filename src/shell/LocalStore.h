#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace pavilo {

class Clock;
class KeyStorage;
class SealingKey;

/// The settings and login keys that are kept between runs. Every change is written to the device at once.
///
/// The saved password never reaches the file in the clear, and four files share the work. Here, setPw() and readPw()
/// decide when it is sealed and opened, and keep the sealed text as "pw". Sealing.cpp is the cipher, a libsodium
/// secret box. SealingKey.cpp gets the key, making one on the first save, one request at a time. The key itself stays
/// in the phone's KeyStorage, which on the desktop is platform/desktop/KeychainStorage.cpp, an entry of the keyring.
class LocalStore {
public:
    /// Opens the store of the profile folder. A damaged one is set aside and replaced by an empty one.
    LocalStore(const QString& profileDir, KeyStorage& keyStorage, Clock& clock);
    ~LocalStore();
    Q_DISABLE_COPY_MOVE(LocalStore)

    /// Start-up takes an absent value as off; the login page and the settings take it as on.
    std::optional<bool> autoLogin() const;
    void setAutoLogin(bool on);
    std::optional<bool> saveId() const;
    void setSaveId(bool on);
    /// Empty when none is saved.
    QString id() const;
    void setId(const QString& id);

    /// Always answers, later and only while the context lives: with the password; with an empty text when there is
    /// none or it cannot be decrypted; or with none when the key storage is out this time, unreachable or silent past
    /// a short deadline, and the password may yet be opened at another.
    void readPw(QObject* context, std::function<void(const std::optional<QString>& password)> done);
    /// What a password that cannot be sealed does to the one kept before. The caller keeps it when both are of the
    /// same id, so that a keyring that is out this time does not cost the next start its automatic login.
    enum class IfUnsealed { Forget, KeepOld };
    /// Keeps the new password, sealed, as soon as the key storage gives a key; the old one is forgotten at once,
    /// unless \a ifUnsealed keeps it until then. An empty text keeps none. For a password, \a done hears while
    /// \a context lives whether one is kept now: not when the key storage could keep none and the old one is gone.
    void setPw(const QString& password, IfUnsealed ifUnsealed = IfUnsealed::Forget, QObject* context = nullptr,
               std::function<void(bool kept)> done = {});
    bool hasPw() const;

    // These three are on until they are stored as off.
    bool auto3g4g() const;
    void setAuto3g4g(bool on);
    bool autoRotation() const;
    void setAutoRotation(bool on);
    bool autoPush() const;
    void setAutoPush(bool on);

    bool permissionOn() const;
    void setPermissionOn(bool accepted);
    QString quality() const;

    /// The partner's join link and the server date until which it holds; empty when there is none.
    QString join() const;
    QString limitDate() const;
    void setPartnerLink(const QString& join, const QString& limitDate);

private:
    std::optional<bool> flag(QStringView key) const;
    QString text(QStringView key) const;
    void set(QStringView key, const QJsonValue& value);
    void load();
    void save() const;

    QString m_path;
    QJsonObject m_values;
    Clock& m_clock;
    std::unique_ptr<SealingKey> m_key;
    /// Counts the calls of setPw(), so that one that is still waiting for the key cannot undo a later one.
    int m_passwordChanges = 0;
};

} // namespace pavilo
