#pragma once

#include <QDialog>

class QLabel;

namespace karvo {

class TMainForm;

// Help → About: the program and its version, the wheel base's firmware version when one is
// connected, and the files the program uses, each as a full path that can be copied.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(TMainForm& window);

    // Reads the firmware version and the paths again.
    void refresh();

    static QString versionText();  // "Version 1.0.0"

    QLabel* lblAboutVersion;
    QLabel* lblAboutFirmware;
    QLabel* lblAboutFiles;

protected:
    void changeEvent(QEvent* event) override;

private:
    TMainForm& window_;
};

}  // namespace karvo
