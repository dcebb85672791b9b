#pragma once

#include "core/signfields.h"
#include "core/signprofile.h"
#include "ui/signimages.h"

#include <QGroupBox>

#include <array>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class TabStrip;

// The result panel: one sign's profile on seven pages chosen with a tab
// strip, the sign's picture beside them, and the Save and Back buttons.
class ResultPanel : public QGroupBox {
    Q_OBJECT
public:
    // The last tab has no page: it stands for the about box.
    static constexpr int kAboutTab = kSignPageCount;

    explicit ResultPanel(QWidget* parent = nullptr);

    // Field k of the row into value label k, literally.
    void ShowFields(const SignProfile& row);
    // Picture number 1..12 of the image list; other numbers change nothing.
    void ShowPicture(int number);
    // Selects a tab without it counting as the user's pick.
    void SelectTab(int tab);
    int SelectedTab() const;
    // Shows one page over the others.
    void RaisePage(int page);
    int FrontPage() const;
    // Where the keyboard lands when the panel comes to the front.
    QWidget* FirstControl() const;

signals:
    // The user picked a tab; it is already selected.
    void TabPicked();
    void SaveClicked();
    void BackClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildPages();
    // Every text of the panel in the language in use, the shown reading's
    // values too: they are worded in that language.
    void RetranslateUi();
    QStringList TabCaptions() const;

    std::array<QLabel*, kSignFieldCount> m_captions{};
    // The reading shown, kept to word it again in another language.
    std::optional<SignProfile> m_shown;
    int m_pictureNumber = 0;

    TabStrip* m_tabs = nullptr;
    std::array<QFrame*, kSignPageCount> m_pages{};
    std::array<QLabel*, kSignFieldCount> m_values{};
    QLabel* m_picture = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_back = nullptr;
    SignImageList m_images;
};
