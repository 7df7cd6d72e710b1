#include "janelas/glifos.h"

#include "definicoes/definicoes.h"
#include "services/morvanti_scrambler.h"
#include "textos/ui.h"

#include <QAbstractButton>
#include <QBitmap>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QResource>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace ui {

namespace {

const QColor fundo(255, 0, 255); // the transparent colour of every glyph

using Desenho = std::function<void(QPainter&)>;

void folha(QPainter& p, const QColor& cor)
{
    p.setPen(Qt::black);
    p.setBrush(cor);
    p.drawRect(3, 1, 9, 13);
    p.drawLine(5, 4, 10, 4);
    p.drawLine(5, 7, 10, 7);
    p.drawLine(5, 10, 10, 10);
}

void seta(QPainter& p, bool direita, const QColor& cor)
{
    // The right-pointing outline; the left arrow is its mirror image.
    const QPoint pontos[] = {{3, 5}, {8, 5}, {8, 2}, {14, 8}, {8, 14}, {8, 11}, {3, 11}};
    QPolygonF contorno;
    for (const QPoint& pt : pontos) {
        contorno << QPointF(direita ? pt.x() : lado_glifo_px - pt.x(), pt.y());
    }
    QPainterPath c;
    c.addPolygon(contorno);
    c.closeSubpath();
    p.setPen(Qt::black);
    p.setBrush(cor);
    p.drawPath(c);
}

void visto(QPainter& p, const QColor& cor)
{
    p.setPen(QPen(cor, 3));
    p.drawLine(2, 8, 6, 12);
    p.drawLine(6, 12, 14, 3);
}

void cruz(QPainter& p, const QColor& cor)
{
    p.setPen(QPen(cor, 3));
    p.drawLine(3, 3, 12, 12);
    p.drawLine(12, 3, 3, 12);
}

void cilindro(QPainter& p, const QColor& cor)
{
    p.setPen(Qt::black);
    p.setBrush(cor);
    p.drawRect(3, 3, 10, 10);
    p.drawEllipse(3, 1, 10, 4);
    p.drawArc(3, 6, 10, 4, 180 * 16, 180 * 16);
}

const QHash<QString, Desenho>& desenhos()
{
    static const QHash<QString, Desenho> tabela = {
        {u"acerca"_s,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(40, 90, 200));
             p.drawEllipse(1, 1, 13, 13);
             p.setPen(QPen(Qt::white, 2));
             p.drawLine(8, 7, 8, 12);
             p.drawPoint(8, 4);
         }},
        {u"anterior_erro"_s, [](QPainter& p) { seta(p, false, QColor(230, 180, 40)); }},
        {u"proximo_erro"_s, [](QPainter& p) { seta(p, true, QColor(230, 180, 40)); }},
        {u"auto_corrigir"_s,
         [](QPainter& p) {
             visto(p, QColor(0, 140, 0));
             p.setPen(QPen(QColor(230, 180, 40), 2));
             p.drawLine(11, 11, 14, 14);
         }},
        {u"basedados"_s, [](QPainter& p) { cilindro(p, QColor(120, 160, 220)); }},
        {u"db"_s, [](QPainter& p) { cilindro(p, QColor(200, 200, 90)); }},
        {u"converter"_s,
         [](QPainter& p) {
             p.setPen(QPen(QColor(0, 110, 0), 2));
             p.drawLine(2, 5, 13, 5);
             p.drawLine(10, 2, 13, 5);
             p.setPen(QPen(QColor(160, 0, 0), 2));
             p.drawLine(2, 11, 13, 11);
             p.drawLine(2, 11, 5, 14);
         }},
        {u"corrigir_erro"_s, [](QPainter& p) { visto(p, QColor(0, 140, 0)); }},
        {u"editor"_s,
         [](QPainter& p) {
             folha(p, Qt::white);
             p.setPen(QPen(QColor(30, 60, 160), 2));
             p.drawLine(7, 13, 14, 6);
         }},
        {u"estatisticas"_s,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(40, 120, 200));
             p.drawRect(2, 9, 3, 5);
             p.drawRect(6, 5, 3, 9);
             p.drawRect(10, 2, 3, 12);
         }},
        {u"examinar"_s,
         [](QPainter& p) {
             p.setPen(QPen(QColor(30, 60, 140), 2));
             p.setBrush(QColor(190, 225, 255));
             p.drawEllipse(2, 2, 8, 8);
             p.setPen(QPen(QColor(110, 70, 30), 3));
             p.drawLine(10, 10, 14, 14);
         }},
        {u"guardar"_s,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(40, 70, 160));
             p.drawRect(1, 1, 13, 13);
             p.setBrush(Qt::white);
             p.drawRect(4, 1, 7, 5);
             p.setBrush(QColor(200, 200, 200));
             p.drawRect(4, 9, 7, 5);
         }},
        {u"ignorar_erro"_s, [](QPainter& p) { cruz(p, QColor(200, 30, 30)); }},
        {u"legendas"_s, [](QPainter& p) { folha(p, QColor(255, 255, 200)); }},
        {u"opções"_s,
         [](QPainter& p) {
             p.setPen(QPen(QColor(90, 90, 90), 3));
             p.drawLine(8, 1, 8, 14);
             p.drawLine(1, 8, 14, 8);
             p.drawLine(3, 3, 13, 13);
             p.drawLine(13, 3, 3, 13);
             p.setPen(Qt::black);
             p.setBrush(QColor(180, 180, 180));
             p.drawEllipse(4, 4, 7, 7);
         }},
        {u"seleccionar"_s,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(240, 200, 80));
             p.drawRect(1, 4, 14, 10);
             p.drawRect(1, 2, 6, 2);
         }},
        {u"som"_s,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(80, 80, 80));
             p.drawRect(2, 6, 3, 4);
             const QPoint cone[] = {{5, 6}, {9, 2}, {9, 13}, {5, 10}};
             p.drawPolygon(cone, 4);
             p.setBrush(Qt::NoBrush);
             p.drawArc(9, 4, 5, 8, -60 * 16, 120 * 16);
         }},
        {u"updates"_s,
         [](QPainter& p) {
             p.setPen(QPen(QColor(0, 130, 0), 2));
             p.setBrush(Qt::NoBrush);
             p.drawArc(2, 2, 11, 11, 30 * 16, 300 * 16);
             p.drawLine(12, 2, 12, 6);
         }},
        {u"upload"_s,
         [](QPainter& p) {
             p.setPen(QPen(QColor(30, 60, 160), 2));
             p.drawLine(8, 2, 8, 13);
             p.drawLine(8, 2, 4, 6);
             p.drawLine(8, 2, 12, 6);
         }},
        {u"down"_s,
         [](QPainter& p) {
             p.setPen(QPen(Qt::black, 1));
             p.setBrush(Qt::black);
             const QPoint t[] = {{4, 6}, {12, 6}, {8, 10}};
             p.drawPolygon(t, 3);
         }},
        {u"video"_s,
         [](QPainter& p) {
             p.setPen(Qt::black);
             p.setBrush(QColor(60, 60, 60));
             p.drawRect(1, 3, 14, 10);
             p.setBrush(Qt::white);
             const QPoint t[] = {{6, 5}, {11, 8}, {6, 11}};
             p.drawPolygon(t, 3);
         }},
    };
    return tabela;
}

} // namespace

QPixmap bitmap_recurso(const QString& nome)
{
    const auto it = desenhos().constFind(nome.toLower());
    if (it == desenhos().constEnd()) {
        return {};
    }
    QPixmap px(lado_glifo_px, lado_glifo_px);
    px.fill(fundo);
    QPainter p(&px);
    (*it)(p);
    p.end();
    return px;
}

void carregar_grafico_botao(QAbstractButton& botao, const QString& nome)
{
    QPixmap px = bitmap_recurso(nome);
    if (px.isNull()) {
        return;
    }
    const QColor transparente = px.toImage().pixelColor(0, px.height() - 1);
    px.setMask(px.createMaskFromColor(transparente, Qt::MaskInColor));
    botao.setIcon(QIcon(px));
    botao.setIconSize(px.size());
}

QString caminho_recursos(const QString& programa)
{
    return caminho_irmao(programa, servicos::descodificar_literal(textos::txt_ext_recursos));
}

QPixmap carregar_bitmap_dll(const QString& programa, const QString& nome)
{
    static const QString raiz = u"/vx_companheiro"_s;
    const QString ficheiro = caminho_recursos(programa);
    if (!QFileInfo::exists(ficheiro) || !QResource::registerResource(ficheiro, raiz)) {
        return {};
    }
    QPixmap px(u":"_s + raiz + u'/' + nome);
    px.detach(); // the pixels outlive the resource file released below
    QResource::unregisterResource(ficheiro, raiz);
    return px;
}

} // namespace ui
