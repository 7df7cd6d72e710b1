#include "legendas/escritores_legenda.h"

#include "legendas/abrir_legenda.h"
#include "services/ansi.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/legendas.h"
#include "textos/servicos.h"

#include <QFileInfo>
#include <QStringEncoder>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using servicos::Codificacao;
using servicos::descodificar_literal;
using servicos::Erro;

Erro erro(ErroGravacao codigo, const QString& mensagem)
{
    return Erro{static_cast<int>(codigo), mensagem};
}

} // namespace

QStringList processar_srt(const Documento& doc)
{
    const QString sep_tempo = descodificar_literal(textos::txt_sep_tempo);
    QStringList linhas;
    linhas.reserve(doc.legendas.size() * 4);
    for (qsizetype i = 0; i < doc.legendas.size(); ++i) {
        const Legenda& legenda = doc.legendas[i];
        if (i > 0) {
            linhas.append(QString());
        }
        linhas.append(QString::number(i + 1));
        linhas.append(legenda.inicio.texto() + sep_tempo + legenda.fim.texto());
        QString texto = legenda.texto;
        texto.replace(u'\n', u"\r\n"_s);
        linhas.append(texto);
    }
    return linhas;
}

QStringList processar_sub(const Documento& doc)
{
    QStringList linhas;
    linhas.reserve(doc.legendas.size());
    for (const Legenda& legenda : doc.legendas) {
        QString texto = legenda.texto;
        texto.replace(u'\n', u'|');
        linhas.append(legenda.inicio.texto() + legenda.fim.texto() + texto);
    }
    return linhas;
}

QStringList processar_legendas(const Documento& doc)
{
    switch (doc.formato) {
    case FormatoLegenda::srt:
        return processar_srt(doc);
    case FormatoLegenda::sub:
        return processar_sub(doc);
    case FormatoLegenda::desconhecido:
        break;
    }
    return {};
}

QString caminho_backup(const QString& ficheiro_legenda, const OpcoesBackup& opcoes)
{
    const QString sufixo = descodificar_literal(textos::txt_sufixo_backup);
    if (opcoes.fazer_backup && opcoes.backup_na_pasta_legenda) {
        return ficheiro_legenda + sufixo;
    }
    if (opcoes.fazer_backup && opcoes.backup_outra_pasta && !opcoes.pasta_backup.isEmpty()) {
        QString pasta = opcoes.pasta_backup;
        if (!pasta.endsWith(u'/')) {
            pasta += u'/';
        }
        return pasta + QFileInfo(ficheiro_legenda).fileName() + sufixo;
    }
    return QString();
}

servicos::Resultado<QByteArray> codificar_linhas(const QStringList& linhas, Codificacao codificacao)
{
    const QString texto = servicos::texto_das_linhas(linhas);
    switch (codificacao) {
    case Codificacao::ansi: {
        bool perdas = false;
        QByteArray bytes = servicos::para_ansi(texto, &perdas);
        if (perdas) {
            return erro(ErroGravacao::perdas_ansi,
                        descodificar_literal(textos::txt_msg_perda_ansi));
        }
        // Every character has its byte, but the bytes would open as other text.
        if (descodificar_legenda(bytes).texto != texto) {
            return erro(ErroGravacao::perdas_ansi,
                        descodificar_literal(textos::txt_msg_ansi_relida));
        }
        return bytes;
    }
    case Codificacao::utf8:
        return QByteArray("\xEF\xBB\xBF") + texto.toUtf8();
    case Codificacao::utf16le:
    case Codificacao::utf16be: {
        const bool le = codificacao == Codificacao::utf16le;
        QStringEncoder codificador(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                                   QStringConverter::Flag::WriteBom);
        return QByteArray(codificador.encode(texto));
    }
    }
    return QByteArray();
}

servicos::Resultado<Gravacao> guardar_legendas(const QStringList& guardar_legenda,
                                               const QString& ficheiro_legenda,
                                               Codificacao codificacao, const OpcoesBackup& opcoes)
{
    auto bytes = codificar_linhas(guardar_legenda, codificacao);
    if (!bytes) {
        return bytes.erro();
    }

    Gravacao gravacao;
    // A save killed midway may have left a half-made backup beside the file, also when the
    // settings ask for no backup now; the file's own are removed by guardar_ficheiro.
    servicos::apagar_temporarios_orfaos(ficheiro_legenda +
                                        descodificar_literal(textos::txt_sufixo_backup));
    // The backup keeps the file as it was before the first save that made it: never replaced,
    // and created only where nothing is, never through a link. Anything but a plain file in
    // its place (a link leading nowhere, a folder, a pipe) refuses the save: the user is told
    // and the subtitle stays as it is on disk.
    const QString backup = caminho_backup(ficheiro_legenda, opcoes);
    const qint64 tamanho_original = servicos::tamanho_ficheiro(ficheiro_legenda);
    const servicos::NoCaminho no_backup =
        backup.isEmpty() ? servicos::NoCaminho::ficheiro : servicos::o_que_esta_em(backup);
    if (no_backup == servicos::NoCaminho::outro && tamanho_original >= 0) {
        return erro(ErroGravacao::backup, descodificar_literal(textos::txt_msg_erro_backup) +
                                              backup + u'\n' +
                                              descodificar_literal(textos::txt_falha_nao_ficheiro));
    }
    if (no_backup == servicos::NoCaminho::nada && tamanho_original >= 0) {
        const auto original = servicos::ler_ficheiro(ficheiro_legenda, tamanho_original);
        const auto copia = original ? servicos::criar_ficheiro(backup, original.valor())
                                    : servicos::Resultado<qint64>(original.erro());
        if (!copia) {
            return erro(ErroGravacao::backup, descodificar_literal(textos::txt_msg_erro_backup) +
                                                  backup + u'\n' + copia.erro().mensagem);
        }
        gravacao.backup = backup;
    }

    const auto escrito = servicos::guardar_ficheiro(ficheiro_legenda, bytes.valor());
    if (!escrito) {
        return erro(ErroGravacao::escrever, descodificar_literal(textos::txt_msg_erro_gravar) +
                                                ficheiro_legenda + u'\n' + escrito.erro().mensagem);
    }
    gravacao.bytes = escrito.valor();
    return gravacao;
}

} // namespace analise
