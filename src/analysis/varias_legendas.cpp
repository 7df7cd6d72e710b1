/*
 * Sorts a batch of dropped subtitle files into folders named after their tags, one file per call
 * to avancar. A file that is empty or missing is skipped. For a zip, the first srt entry is copied
 * to a per-batch work file. The signature lookup gives the tag; without one, and with the full
 * analysis on, the file is parked in em_curso_ and the caller is asked to run the program quietly,
 * and execucao_terminada turns the result file's verdict into the tag. ordenar adds the cc tag,
 * deletes any copy, moves the dropped file and writes log lines, which pile up until
 * tirar_registo. parar drops a parked file and also runs from the destructor.
 */
#include "analysis/varias_legendas.h"

#include "rules/assinaturas.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/leitura_arquivos.h"
#include "services/morvanti_scrambler.h"
#include "services/mover_ficheiro.h"
#include "textos/analise.h"
#include "textos/legendas.h"
#include "textos/varias.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <array>
#include <atomic>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using servicos::descodificar_literal;

const QString tag_cc = u"cc"_s;
const QString opcao_silenciosa = u"-q"_s;

QString nome_de(const QString& caminho)
{
    return QFileInfo(caminho).fileName();
}

} // namespace

bool aceitar_ficheiro_varias(const QString& ficheiro)
{
    const QString sufixo = QFileInfo(ficheiro).suffix();
    if (sufixo.isEmpty()) {
        return false;
    }
    // The suffix comes without its dot, so one is prepended; the comparison is case-sensitive.
    const QString extensao = u'.' + sufixo;
    return extensao == descodificar_literal(textos::txt_ponto_srt) ||
           extensao == descodificar_literal(textos::txt_ponto_zip);
}

QString detectar_cc(const QString& ficheiro)
{
    const QString texto = regras::ler_texto_para_procura(ficheiro);
    // Any "[" in the text is enough, so bracketed text alone earns the cc tag.
    return texto.contains(descodificar_literal(textos::txt_marca_cc)) || texto.contains(u'[')
               ? tag_cc
               : QString();
}

QStringList veredictos_procurados()
{
    return {descodificar_literal(textos::txt_veredicto_brasileiro),
            descodificar_literal(textos::txt_veredicto_europeu),
            descodificar_literal(textos::txt_veredicto_sem_ocorrencias)};
}

QString tag_do_resultado(const QString& texto)
{
    const QStringList veredictos = veredictos_procurados();
    // Tags follow the order of veredictos_procurados: Brazilian gives "br", and both European and
    // no occurrences give "pt". The first verdict found wins, so a text holding both the Brazilian
    // and the European verdict gets "br".
    const std::array<QString, 3> tags{u"br"_s, u"pt"_s, u"pt"_s};
    for (qsizetype i = 0; i < veredictos.size(); ++i) {
        if (texto.contains(veredictos.at(i))) {
            return tags.at(static_cast<std::size_t>(i));
        }
    }
    return {};
}

LoteVariasLegendas::LoteVariasLegendas(QStringList ficheiros, OpcoesLote opcoes, PastasLote pastas)
    : ficheiros_(std::move(ficheiros)), opcoes_(opcoes), pastas_(std::move(pastas))
{
    // Each batch of each process has a copy of its own: two windows never examine each
    // other's entry.
    static std::atomic<int> lotes{0};
    // For example, process 4120's second batch copies to the temporary folder plus "4120_2_" and
    // the literal's name; the atomic counter keeps numbers distinct across threads.
    copia_zip_ = pastas_.temporaria + QString::number(QCoreApplication::applicationPid()) + u'_' +
                 QString::number(++lotes) + u'_' + descodificar_literal(textos::txt_temp_varias);
}

LoteVariasLegendas::~LoteVariasLegendas()
{
    parar();
}

QString LoteVariasLegendas::ficheiro_resultado() const
{
    return pastas_.programa + descodificar_literal(textos::txt_ficheiro_resultado);
}

PassoLote LoteVariasLegendas::avancar()
{
    // Nothing advances while a run is parked: the caller must first call execucao_terminada or
    // parar.
    if (em_curso_) {
        return PassoLote::execucao_pedida; // its quiet run is still awaited
    }
    if (proximo_ >= ficheiros_.size()) {
        return PassoLote::fim;
    }
    EmCurso f;
    f.largado = ficheiros_.at(proximo_++);
    f.trabalho = f.largado;
    // Vanished (moved by an earlier run) and empty files are skipped without a word.
    if (servicos::tamanho_ficheiro(f.largado) <= 0) {
        return PassoLote::ficheiro_tratado;
    }
    // The last three characters are lowercased here, so this check ignores case.
    if (f.largado.right(3).toLower() == descodificar_literal(textos::txt_ext_zip)) {
        // The entry's bytes as stored, so the examination sees the file's own encoding.
        f.trabalho = copia_zip_;
        // When no entry can be read, empty bytes are saved and examined.
        const QByteArray dados = servicos::zip_dados_primeira_srt(f.largado).value_or(QByteArray());
        // Without a temporary folder the zip is logged as unknown and stays where it is.
        if (pastas_.temporaria.isEmpty() || !servicos::guardar_ficheiro(f.trabalho, dados)) {
            registo_.append(descodificar_literal(textos::txt_varias_desconhecido) +
                            nome_de(f.largado));
            return PassoLote::ficheiro_tratado;
        }
    }
    f.origem = regras::analisa_tradutores_db(f.trabalho);
    // Remembered so the log line gets the signature prefix.
    f.de_assinatura = !f.origem.isEmpty();
    // Without the full analysis an unsigned file reaches ordenar untagged, so only the cc tag can
    // move it.
    if (f.origem.isEmpty() && opcoes_.analise_completa) {
        // The result file belongs to whoever holds the lock: the quiet run clears a stale one.
        em_curso_ = f;
        return PassoLote::execucao_pedida;
    }
    ordenar(f);
    return PassoLote::ficheiro_tratado;
}

QStringList LoteVariasLegendas::argumentos_execucao() const
{
    return em_curso_ ? QStringList{em_curso_->trabalho, opcao_silenciosa} : QStringList();
}

void LoteVariasLegendas::execucao_terminada(bool com_sucesso)
{
    if (!em_curso_) {
        return;
    }
    // em_curso_ is emptied first, so a repeated call or a later parar does nothing.
    EmCurso f = *std::exchange(em_curso_, std::nullopt);
    // A failed run may have left a result of its own; only a clean one is read.
    const QString resultado =
        com_sucesso ? servicos::ler_texto_ansi(ficheiro_resultado()) : QString();
    // When the run was never marked as started, the result file is left alone, since it may be
    // another run's.
    if (com_sucesso || f.execucao_iniciada) {
        servicos::apagar_ficheiro(ficheiro_resultado());
    }
    // A failed run leaves resultado empty, so the tag is empty and the file is logged as unknown;
    // the cc tag can still move it.
    f.origem = tag_do_resultado(resultado);
    if (f.origem.isEmpty()) {
        registo_.append(descodificar_literal(textos::txt_varias_desconhecido) + nome_de(f.largado));
    }
    ordenar(f);
}

void LoteVariasLegendas::parar()
{
    if (em_curso_) {
        const EmCurso f = *std::exchange(em_curso_, std::nullopt);
        limpar(f);
        if (f.execucao_iniciada) {
            servicos::apagar_ficheiro(ficheiro_resultado());
        }
    }
}

void LoteVariasLegendas::execucao_iniciada()
{
    if (em_curso_) {
        em_curso_->execucao_iniciada = true;
    }
}

QStringList LoteVariasLegendas::tirar_registo()
{
    return std::exchange(registo_, {});
}

void LoteVariasLegendas::ordenar(const EmCurso& f)
{
    QString tags = f.origem;
    if (opcoes_.separar_cc && detectar_cc(f.trabalho) == tag_cc) {
        // "br" with captions becomes "br_cc"; captions alone give "cc".
        tags += (tags.isEmpty() ? QString() : u"_"_s) + tag_cc;
    }
    // The copy goes before the move: only the dropped file moves, and a zip moves whole.
    limpar(f);
    if (tags.isEmpty()) {
        return;
    }
    const QString nome = nome_de(f.largado);
    // A folder beside the dropped file, e.g. "/x/a.srt" tagged "br_cc" goes to "/x/br_cc".
    const QString pasta = QFileInfo(f.largado).absolutePath() + u'/' + tags;
    // Logged before the move, so a failed move adds a second line.
    registo_.append(
        (f.de_assinatura ? descodificar_literal(textos::txt_varias_assinatura) : QString()) + tags +
        u' ' + nome);
    const auto movido = servicos::mover_para_pasta(f.largado, pasta);
    if (movido.ok()) {
        return;
    }
    if (servicos::e_erro(movido.erro(), servicos::ErroMover::existe)) {
        registo_.append(descodificar_literal(textos::txt_varias_ja_existe) + tags + u'/' + nome);
    }
    else {
        registo_.append(descodificar_literal(textos::txt_varias_falha_mover) + nome + u" ("_s +
                        movido.erro().mensagem + u')');
    }
}

void LoteVariasLegendas::limpar(const EmCurso& f)
{
    // Only a zip's copy differs from the dropped file, so the dropped file itself is never deleted
    // here.
    if (f.trabalho != f.largado) {
        servicos::apagar_ficheiro(f.trabalho);
    }
}

} // namespace analise
