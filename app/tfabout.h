#pragma once

#include <QDialog>

// "O programie": the product's name, its version and the maker's support address as an
// e-mail link; OK closes it.
class TfAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfAbout(QWidget* parent = nullptr);
    void setVersion(const QString& version);
    // The address of the option Email, read at every start-up.
    void setEmail(const QString& address);

private:
    class QLabel* m_version;
    class QLabel* m_email;
};
