#include "janelas/abrir_legenda_dialogo.h"

#include "janelas/dialogo_ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/janelas_abrir.h"
#include "textos/legendas.h"

#include <QFileDialog>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace ui {

using servicos::descodificar_literal;

QString filtro_qt(QStringView filtro)
{
    const QList<QStringView> partes = filtro.split(u'|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        const QStringView descricao = partes.at(i);
        const qsizetype parentese = descricao.indexOf(u" ("_s);
        QStringList padroes;
        for (const QStringView p : partes.at(i + 1).split(u';', Qt::SkipEmptyParts)) {
            if (p == u"*.*" || p == u"*") {
                padroes.append(u"*"_s);
                continue;
            }
            const QString minusculas = servicos::minusculas_locale(p);
            const QString maiusculas = servicos::maiusculas_locale(p);
            padroes.append(minusculas);
            if (maiusculas != minusculas) {
                padroes.append(maiusculas);
            }
        }
        filtros.append((parentese < 0 ? descricao : descricao.first(parentese)).toString() +
                       u" ("_s + padroes.join(u' ') + u')');
    }
    return filtros.join(u";;"_s);
}

EscolhaDialogo avaliar_escolha_dialogo(const QString& ficheiro)
{
    const QString k = servicos::minusculas_locale(ficheiro.right(3));
    if (k == descodificar_literal(textos::txt_ext_recusada)) {
        return EscolhaDialogo::recusada;
    }
    if (k == descodificar_literal(textos::txt_ext_srt) ||
        k == descodificar_literal(textos::txt_ext_sub)) {
        return EscolhaDialogo::abrir;
    }
    return EscolhaDialogo::ignorada;
}

std::optional<QString> abrir_legenda_dialogo(QWidget* dono)
{
    QFileDialog dialogo(dono, QString(), QString(),
                        filtro_qt(descodificar_literal(textos::txt_filtro_legendas)));
    dialogo.setObjectName(QString::fromLatin1(nome_dialogo_abrir));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    preparar_dialogo_ficheiros(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString ficheiro = dialogo.selectedFiles().constFirst();
    switch (avaliar_escolha_dialogo(ficheiro)) {
    case EscolhaDialogo::abrir:
        return ficheiro;
    case EscolhaDialogo::recusada: {
        QMessageBox caixa(
            QMessageBox::Critical, descodificar_literal(textos::txt_titulo_ext_recusada),
            descodificar_literal(textos::txt_msg_ext_recusada), QMessageBox::Ok, dono);
        caixa.exec();
        return std::nullopt;
    }
    case EscolhaDialogo::ignorada:
        break;
    }
    return std::nullopt;
}

} // namespace ui
