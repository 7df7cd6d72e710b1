#include "controlos/creditos.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace controlos {

namespace {

constexpr int largura_inicial_px = 305;
constexpr int altura_inicial_px = 201;
constexpr int intervalo_inicial_ms = 50;
constexpr int maximo_componente_cor = 255;

// "R,G,B" of an "&c" code: three decimal numbers from 0 to 255.
std::optional<QColor> ler_cor(QStringView componentes)
{
    const auto partes = componentes.split(u',');
    if (partes.size() != 3) {
        return std::nullopt;
    }
    int rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        const QStringView p = partes[i].trimmed();
        bool ok = false;
        const int v = p.size() <= 3 ? p.toInt(&ok) : -1;
        if (!ok || v < 0 || v > maximo_componente_cor) {
            return std::nullopt;
        }
        rgb[i] = v;
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

} // namespace

LinhaCreditos analisar_linha_creditos(QStringView linha)
{
    LinhaCreditos r;
    for (qsizetype i = 0; i < linha.size(); ++i) {
        if (linha[i] != u'&') {
            r.texto += linha[i];
            continue;
        }
        if (i + 1 >= linha.size()) {
            break; // a lone "&" at the end is dropped
        }
        const QChar codigo = linha[++i].toLower();
        if (codigo == u'&') {
            r.texto += u'&';
        }
        else if (codigo == u'b') {
            r.negrito = true;
        }
        else if (codigo == u'i') {
            r.italico = true;
        }
        else if (codigo == u'u') {
            r.sublinhado = true;
        }
        else if (codigo == u'c') {
            const qsizetype fim = linha.indexOf(u';', i + 1);
            const qsizetype ate = fim < 0 ? linha.size() : fim;
            if (const auto cor = ler_cor(linha.mid(i + 1, ate - i - 1))) {
                r.cor = cor;
            }
            i = fim < 0 ? linha.size() : fim; // the ";" is consumed
        }
    }
    return r;
}

CreditosDeslizantes::CreditosDeslizantes(QWidget* pai) : QWidget(pai)
{
    resize(largura_inicial_px, altura_inicial_px);
    FFont.setFamily(u"Tahoma"_s);
    FTimer = new QTimer(this);
    FTimer->setInterval(intervalo_inicial_ms);
    connect(FTimer, &QTimer::timeout, this, &CreditosDeslizantes::TimerFired);
}

void CreditosDeslizantes::setCredits(const QStringList& linhas)
{
    FCredits = linhas;
    repaint();
}

void CreditosDeslizantes::setCreditsColor(const QColor& cor)
{
    FFontColor = cor;
    update();
}

void CreditosDeslizantes::setBackgroundColor(const QColor& cor)
{
    FBackgroundColor = cor;
    update();
}

void CreditosDeslizantes::setBorderColor(const QColor& cor)
{
    FBorderColor = cor;
    update();
}

void CreditosDeslizantes::setShowBorder(bool mostrar)
{
    FShowBorder = mostrar;
    update();
}

void CreditosDeslizantes::setAnimate(bool animar)
{
    TPos_ = height() + altura_linha();
    FAnimate = animar;
    if (animar && FVisible) {
        FTimer->start();
    }
    else {
        FTimer->stop();
    }
    repaint();
}

void CreditosDeslizantes::setInterval(int ms)
{
    FTimer->setInterval(ms);
}

int CreditosDeslizantes::Interval() const
{
    return FTimer->interval();
}

void CreditosDeslizantes::setCreditsVisible(bool visivel)
{
    if (visivel == FVisible) {
        return;
    }
    FVisible = visivel;
    if (visivel && FAnimate) {
        FTimer->start();
    }
    else {
        FTimer->stop();
    }
    Restart();
    update();
}

bool CreditosDeslizantes::timer_activo() const
{
    return FTimer->isActive();
}

void CreditosDeslizantes::TimerFired()
{
    const int h = altura_linha();
    if (TPos_ < -(static_cast<int>(FCredits.size()) * h)) {
        emit AfterLastCredit();
        Restart();
    }
    else {
        --TPos_;
    }
    anunciar_linhas_visiveis();
    update();
}

void CreditosDeslizantes::Restart()
{
    TPos_ = height();
    LastShownIndex = -1;
}

int CreditosDeslizantes::altura_linha() const
{
    return QFontMetrics(FFont).height();
}

// Each line is announced once per pass, the first time it is drawn: its bottom below the top edge
// and its top not below the bottom edge.
void CreditosDeslizantes::anunciar_linhas_visiveis()
{
    if (!FAnimate || !FVisible) {
        return;
    }
    const int h = altura_linha();
    int y = TPos_;
    for (qsizetype i = 0; i < FCredits.size() && y <= height(); ++i, y += h) {
        if (y + h > 0 && i > LastShownIndex) {
            LastShownIndex = static_cast<int>(i);
            emit OnShowCredit(analisar_linha_creditos(FCredits[i]).texto);
        }
    }
}

void CreditosDeslizantes::pintar(QPixmap& destino) const
{
    QPainter p(&destino);
    p.fillRect(destino.rect(), FBackgroundColor);
    const int h = altura_linha();
    int y = FAnimate ? TPos_ : YPos;
    for (const QString& bruta : FCredits) {
        if (FAnimate && y > destino.height()) {
            break; // lines below the bottom edge are neither measured nor drawn
        }
        const LinhaCreditos linha = analisar_linha_creditos(bruta);
        QFont fonte = FFont;
        if (linha.negrito) {
            // Bold replaces the font's own style; italic and underline add to it.
            fonte.setItalic(false);
            fonte.setUnderline(false);
            fonte.setBold(true);
        }
        if (linha.italico) {
            fonte.setItalic(true);
        }
        if (linha.sublinhado) {
            fonte.setUnderline(true);
        }
        p.setFont(fonte);
        p.setPen(linha.cor.value_or(FFontColor));
        const int largura = QFontMetrics(fonte).horizontalAdvance(linha.texto);
        const int x = destino.width() / 2 - largura / 2;
        if (!FAnimate || y + h > 0) {
            p.drawText(QRect(x, y, largura + 1, h), Qt::AlignLeft | Qt::AlignTop, linha.texto);
        }
        y += h;
    }
    if (FShowBorder) {
        p.setPen(FBorderColor);
        p.drawRect(destino.rect().adjusted(0, 0, -1, -1));
    }
}

void CreditosDeslizantes::paintEvent(QPaintEvent*)
{
    if (!FVisible) {
        return;
    }
    if (FBitmap.size() != size()) {
        FBitmap = QPixmap(size());
    }
    pintar(FBitmap);
    QPainter(this).drawPixmap(0, 0, FBitmap);
}

} // namespace controlos
