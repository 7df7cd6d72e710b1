#pragma once
// Credits that stand still or scroll upwards in a loop, each line with a small mark-up for bold,
// italic, underline and colour, painted through an off-screen pixmap.

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <optional>

class QTimer;

namespace controlos {

/// One credits line after its mark-up: "&&" a literal "&", "&b" bold, "&i" italic, "&u"
/// underline, "&cR,G,B;" colour; any other code is dropped. Codes hold for the whole line.
struct LinhaCreditos {
    QString texto;
    bool negrito = false;
    bool italico = false;
    bool sublinhado = false;
    std::optional<QColor> cor; ///< none: the font colour (also for a bad "&c" code)

    bool operator==(const LinhaCreditos&) const = default;
};

/// Reads one line's mark-up; never throws, never reads past the line.
[[nodiscard]] LinhaCreditos analisar_linha_creditos(QStringView linha);

class CreditosDeslizantes : public QWidget {
    Q_OBJECT
  public:
    explicit CreditosDeslizantes(QWidget* pai = nullptr);

    void setCredits(const QStringList& linhas);

    void setCreditsColor(const QColor& cor);
    void setBackgroundColor(const QColor& cor);
    void setBorderColor(const QColor& cor);
    void setShowBorder(bool mostrar);

    /// Scrolling on (from one line height below the bottom edge) or off.
    void setAnimate(bool animar);

    void setInterval(int ms);
    [[nodiscard]] int Interval() const;

    /// The control's own visibility: hidden, it draws nothing and its timer stops.
    void setCreditsVisible(bool visivel);

    /// One scroll step: one pixel up, or a new pass once every line has left the top.
    void TimerFired();

    /// Top of the first line while scrolling (negative once it has left the top).
    [[nodiscard]] int TPos() const { return TPos_; }

    [[nodiscard]] bool timer_activo() const;

  signals:
    /// A line came into view for the first time in this pass.
    void OnShowCredit(const QString& CreditText);
    /// The last line has left the top.
    void AfterLastCredit();

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    void Restart();
    [[nodiscard]] int altura_linha() const;
    void anunciar_linhas_visiveis();
    void pintar(QPixmap& destino) const;

    QStringList FCredits;
    QFont FFont;
    QColor FFontColor = Qt::white;
    QColor FBackgroundColor = Qt::black;
    QColor FBorderColor = Qt::white;
    QTimer* FTimer = nullptr;
    QPixmap FBitmap;
    bool FAnimate = false;
    bool FVisible = true;
    bool FShowBorder = true;
    int YPos = 4;
    int TPos_ = 0;
    int LastShownIndex = -1;
};

} // namespace controlos
