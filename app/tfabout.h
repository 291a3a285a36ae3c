#pragma once

#include <QDialog>

// "O programie": the product's name and version; OK closes it.
class TfAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfAbout(QWidget* parent = nullptr);
    void setVersion(const QString& version);

private:
    class QLabel* m_version;
};
