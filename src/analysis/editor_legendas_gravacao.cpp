// The editor presenter: saving, deleting subtitles, selection, clipboard and add-word.
#include "analysis/editor_legendas.h"
#include "analysis/editor_legendas_interno.h"
#include "services/codificacao_texto.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/analise.h"
#include "textos/gravacao_editor.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace analise {

using servicos::descodificar_literal;

qsizetype deslocar_erros_apagada(QList<Ocorrencia>& linhas, int numero, qsizetype seleccionada)
{
    qsizetype nova = -1;
    QList<Ocorrencia> resultado;
    resultado.reserve(linhas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        Ocorrencia l = linhas.at(i);
        if (l.linha == numero)
            continue;
        if (l.linha > numero)
            --l.linha;
        if (i == seleccionada)
            nova = resultado.size();
        resultado.append(l);
    }
    linhas = resultado;
    return nova;
}

// ---- Saving and deleting --------------------------------------------------------------------

bool EditorLegendas::pergunta_legenda_alterada_avancar(MotivoPergunta motivo)
{
    // Unticked in the options, the user chose to drop unsaved edits without a word.
    if (!opcoes_.perguntar_guardar || !documento_.alterado)
        return true;
    const QString pergunta = motivo == MotivoPergunta::fecho
                                 ? descodificar_literal(textos::txt_pergunta_alteracoes)
                                 : descodificar_literal(textos::txt_pergunta_alteracoes_largar);
    return regras::pode_seguir(avisos_.perguntar_alteracoes(pergunta),
                               [this] { return guardar(); });
}

bool EditorLegendas::guardar()
{
    const QString falhou = descodificar_literal(textos::txt_guardar_falhou);
    QStringList linhas;
    if (documento_.formato == FormatoLegenda::sub)
        linhas = processar_sub(documento_);
    else if (documento_.formato == FormatoLegenda::srt)
        linhas = processar_srt(documento_);
    else {
        // An unknown format would write an empty file over the subtitles.
        avisos_.mostrar_mensagem(falhou);
        return false;
    }
    const std::optional<QString> destino = destino_gravacao();
    if (!destino)
        return false;
    auto r = guardar_legendas(linhas, *destino, documento_.codificacao_legenda, opcoes_.backup);
    if (!r.ok() && servicos::e_erro(r.erro(), ErroGravacao::perdas_ansi) &&
        aceita_guardar_em_utf8(r.erro().mensagem)) {
        r = guardar_legendas(linhas, *destino, servicos::Codificacao::utf8, opcoes_.backup);
        if (r.ok())
            documento_.codificacao_legenda = servicos::Codificacao::utf8; // and from now on
    }
    if (!r.ok()) {
        const QString porque = r.erro().mensagem;
        avisos_.mostrar_mensagem(porque.isEmpty() ? falhou : falhou + u"\n"_s + porque);
        notificar(Mudanca::painel);
        return false;
    }
    if (*destino != documento_.ficheiro_legenda) {
        // From now on the document is that file: later saves go there without a question.
        documento_.ficheiro_legenda = *destino;
        documento_.arquivo_origem.clear();
        documento_.entrada_origem.clear();
        avisos_.mostrar_mensagem(descodificar_literal(textos::txt_msg_guardada_ao_lado) + *destino);
    }
    guardado_mgs();
    notificar(Mudanca::painel);
    return true;
}

std::optional<QString> EditorLegendas::destino_gravacao()
{
    if (documento_.arquivo_origem.isEmpty() || documento_.entrada_origem.isEmpty())
        return documento_.ficheiro_legenda;
    // A copy out of an archive lives in the private temp folder, which the user never sees: it
    // goes beside the archive, under the entry's name.
    const QString destino =
        QFileInfo(documento_.arquivo_origem).absolutePath() + u'/' + documento_.entrada_origem;
    const QFileInfo info(destino);
    if ((info.exists() || info.isSymLink()) &&
        !avisos_.perguntar(descodificar_literal(textos::txt_pergunta_substituir_ao_lado) + u"\n"_s +
                           destino))
        return std::nullopt;
    return destino;
}

bool EditorLegendas::aceita_guardar_em_utf8(const QString& motivo)
{
    // The writer's own reason: a character ANSI lacks, or bytes that would reopen as UTF-8.
    return avisos_.perguntar(motivo + u"\n"_s +
                             descodificar_literal(textos::txt_pergunta_guardar_utf8));
}

void EditorLegendas::apagar_legenda_seleccionada()
{
    const qsizetype n = total_legendas(documento_);
    if (n < 2 || seleccao_legenda_ < 0 || seleccao_legenda_ >= n || analise_a_decorrer_)
        return;
    const qsizetype k = seleccao_legenda_;
    documento_.remover_legenda(k);
    textos_unidos_.removeAt(k);
    // The error rows follow the new numbering instead of pointing at the wrong subtitle.
    seleccao_erro_ = deslocar_erros_apagada(erros_, static_cast<int>(k) + 1, seleccao_erro_);
    erro_seleccionado_ = {};
    linha_aberta_.reset();
    erro_corrigido_.reset(); // its line number belongs to the numbering before
    limpar_sugestoes();
    // Row k went; the rows after it moved up and may show new numbers.
    vista_.legendas_trocadas({k, n - k, n - 1 - k});
    seleccao_legenda_ = std::min(k, n - 2);
    linha_ir_para();
    para_guardar_mgs();
    notificar(seleccoes_e_painel);
}

// ---- Selection, clipboard, add-word ---------------------------------------------------------

QString EditorLegendas::obter_palavra_txt() const
{
    return texto_uma_linha(vista_.texto_seleccionado());
}

void EditorLegendas::copiar_seleccao()
{
    avisos_.copiar_texto(vista_.texto_seleccionado());
}

void EditorLegendas::adicionar_na_db()
{
    memorizar_erro_seleccionado(seleccao_erro_);
    avisos_.abrir_frame_adicionar();
}

void EditorLegendas::seleccao_terminada()
{
    if (opcoes_.modo_traducao == 1 && vista_.texto_seleccionado().size() > 1)
        avisos_.abrir_frame_adicionar();
}

void EditorLegendas::memorizar_erro_seleccionado(qsizetype indice)
{
    if (indice >= 0 && indice < erros_.size())
        erro_memorizado_ = {erros_.at(indice).linha, erros_.at(indice).posicao};
}

void EditorLegendas::restaurar_erro_seleccionado()
{
    if (!erro_memorizado_ || erros_.isEmpty())
        return;
    const auto [l, p] = *erro_memorizado_;
    qsizetype escolhida = erros_.size() - 1;
    for (qsizetype i = 0; i < erros_.size(); ++i) {
        const int d = erros_.at(i).linha;
        const int e = erros_.at(i).posicao;
        if (d == l && e <= p) {
            escolhida = i;
            break;
        }
        if (d > l) {
            escolhida = i - 1;
            break;
        }
    }
    if (escolhida < 0)
        return;
    seleccao_erro_ = escolhida;
    abrir_erro_seleccionado();
}

} // namespace analise
