#pragma once

#include "shell/Page.h"

namespace pavilo {

struct Answer;
struct Services;
enum class Label;

/// Verifies the user through their mobile carrier, in three steps. What is typed goes to the server and nowhere else.
///
/// Page data whose `value` is "adult" asks for the proof of age; any other, or none, for the proof of identity.
class AdultAuthPage : public pavilo::SubPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the navigator")
    Q_PROPERTY(QString page_title READ page_title CONSTANT)
    Q_PROPERTY(QString info_txt READ info_txt CONSTANT)
    Q_PROPERTY(QStringList sexLabels READ sexLabels CONSTANT)
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(QString carrier READ carrier NOTIFY carrierChanged)

public:
    AdultAuthPage(Services& services, PageStack& stack);

    QString page_title() const;
    QString info_txt() const;
    static QStringList sexLabels();
    /// From 1 to 3; it never goes back.
    int step() const { return m_step; }
    QString carrier() const;

    Q_INVOKABLE void checkStep1(const QString& name, const QString& birthday);
    Q_INVOKABLE void setListClick();
    /// The name and the birth date come again, as they may have been corrected after a refusal.
    Q_INVOKABLE void checkStep2(const QString& name, const QString& birthday, int sexIndex, const QString& phone);
    Q_INVOKABLE void checkStep3(const QString& number);

signals:
    void stepChanged();
    void carrierChanged();

private:
    Label auth_code() const;
    bool checkPerson(const QString& name, const QString& birthday);
    bool require(bool condition, const QString& complaint);
    void setStep(int step);
    void sendCompleteHandler(const Answer& answer);

    Services& m_services;
    const bool m_adultMode;
    int m_step = 1;
    int m_carrierIndex = 0;
    QString m_session;
};

} // namespace pavilo
