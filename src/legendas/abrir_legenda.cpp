#include "legendas/abrir_legenda.h"

#include "legendas/leitores_legenda.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "services/morvanti_scrambler.h"
#include "textos/abertura.h"
#include "textos/legendas.h"
#include "textos/servicos.h"

#include <QFileInfo>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace analise {

namespace {

using servicos::descodificar_literal;
using servicos::Erro;

/// Line numbers a warning names before it cuts the list.
constexpr qsizetype maximo_linhas_aviso = 20;

/// Share of control characters above which a text counts as binary, in percent.
constexpr qsizetype controlos_binario_percentagem = 5;

Erro erro(ErroAbertura codigo, const QString& mensagem)
{
    return Erro{static_cast<int>(codigo), mensagem};
}

/// Control characters other than tabs, form feeds and the end-of-file mark.
bool e_controlo(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n' && u != u'\f' && u != 0x1A) ||
           u == 0x7F;
}

/// The text without the NUL padding some tools leave after its end.
QString sem_nul_final(const QString& texto)
{
    qsizetype fim = texto.size();
    while (fim > 0 &&
           (texto[fim - 1] == QChar(0) || texto[fim - 1] == u'\r' || texto[fim - 1] == u'\n')) {
        --fim;
    }
    // Nothing to take out: the text itself, not a copy.
    if (!QStringView(texto).sliced(fim).contains(QChar(0))) {
        return texto;
    }
    return texto.left(fim) + texto.mid(fim).remove(QChar(0));
}

/// Many control characters in what was read. Measured over the entries, not the file, so a
/// file the program wrote from a document reads back with the same share.
bool documento_binario(const Documento& doc)
{
    qsizetype total = 0;
    qsizetype controlos = 0;
    // A time written from its value holds no control character.
    for (const Legenda& l : doc.legendas) {
        total += l.inicio.tamanho_texto() + l.fim.tamanho_texto() + l.texto.size();
        for (const QString* valor : {&l.inicio.original(), &l.fim.original(), &l.texto}) {
            controlos += std::count_if(valor->cbegin(), valor->cend(), e_controlo);
        }
    }
    return controlos * 100 > total * controlos_binario_percentagem;
}

/// True when no unit is U+0300 or above: every character below it is composed already and
/// none joins the one before it, so the text is its own NFC.
bool ja_composto(QStringView texto)
{
    char16_t maior = 0;
    for (const QChar c : texto) {
        maior = std::max(maior, c.unicode());
    }
    return maior < 0x300;
}

servicos::Resultado<Documento> erro_leitura(const LeituraLegendas& leitura)
{
    if (leitura.estado == LeituraLegendas::Estado::entrada_invalida) {
        return erro(ErroAbertura::entrada_invalida,
                    descodificar_literal(textos::txt_legenda_invalida) + u"\r\n\r\n"_s +
                        descodificar_literal(textos::txt_erro_entrada) +
                        QString::number(leitura.entrada));
    }
    return erro(ErroAbertura::poucas_entradas,
                descodificar_literal(textos::txt_msg_minimo_entradas));
}

} // namespace

TipoAbertura como_abrir(const QString& caminho)
{
    if (caminho.isEmpty() || servicos::tamanho_ficheiro(caminho) < 0) {
        return TipoAbertura::nenhum;
    }
    const QString k = servicos::minusculas_ascii(caminho.right(3));
    if (k == descodificar_literal(textos::txt_ext_video)) {
        return TipoAbertura::video;
    }
    if (k == descodificar_literal(textos::txt_ext_zip) ||
        k == descodificar_literal(textos::txt_ext_rar)) {
        return TipoAbertura::arquivo;
    }
    if (k == descodificar_literal(textos::txt_ext_srt) ||
        k == descodificar_literal(textos::txt_ext_sub)) {
        return TipoAbertura::legenda;
    }
    return TipoAbertura::nenhum;
}

servicos::TextoLido descodificar_legenda(QByteArrayView dados)
{
    if (servicos::dados_sao_utf8(dados)) {
        if (auto texto = servicos::descodificar_utf8(dados)) {
            return {std::move(*texto), servicos::Codificacao::utf8};
        }
    }
    // Read the default way and labelled by what decoded it, so a save does not re-encode it.
    return servicos::descodificar_ansi(dados);
}

QString normalizar_legenda(const QString& texto)
{
    // Decomposed accents (NFD) are composed, as the rules and detectors look for them.
    QString t = ja_composto(texto) ? texto : texto.normalized(QString::NormalizationForm_C);
    t.replace(u'\u201C', u'"');
    t.replace(u'\u201D', u'"');
    t.replace(u'\u00A0', u' ');
    t.replace(u'\u00B0', u'\u00BA');
    // Looked for first, as most texts have none: the search for one unit is the fast one.
    if (t.contains(u'\u2026')) {
        t.replace(u'\u2026', descodificar_literal(textos::txt_reticencias));
    }
    t.replace(u'\u2013', u'-');
    return t;
}

servicos::Resultado<Documento> carregar_legenda(QByteArrayView dados, const QString& ficheiro,
                                                const OpcoesAbertura& opcoes)
{
    // The readers clean every subtitle with the same few built-in texts.
    const servicos::EscopoDescodificacao textos_da_leitura;
    if (dados.isEmpty()) {
        return erro(ErroAbertura::vazio, descodificar_literal(textos::txt_msg_ficheiro_vazio));
    }
    if (!opcoes.modo_avancado && dados.size() > limite_tamanho_legenda_bytes) {
        return erro(ErroAbertura::grande, descodificar_literal(textos::txt_msg_ficheiro_grande));
    }

    Documento doc;
    doc.ficheiro_legenda = ficheiro;
    doc.formato_legenda = QFileInfo(ficheiro).suffix();
    doc.formato = formato_da_extensao(doc.formato_legenda);
    doc.tamanho_ficheiro = dados.size();

    servicos::TextoLido lido = descodificar_legenda(dados);
    lido.texto = sem_nul_final(lido.texto);
    if (lido.texto.contains(QChar(0))) {
        return erro(ErroAbertura::binario, descodificar_literal(textos::txt_msg_ficheiro_binario));
    }
    doc.codificacao_legenda = lido.codificacao;
    const QString texto = normalizar_legenda(lido.texto);
    VistasLinhas linhas;
    servicos::percorrer_linhas(texto, [&linhas](QStringView linha) { linhas.append(linha); });

    const QString tipo = GetSubtitleType(linhas);
    const QString extensao = servicos::maiusculas_locale(doc.formato_legenda);
    if (tipo != extensao) {
        if (tipo.isEmpty()) {
            return erro(ErroAbertura::formato_invalido,
                        descodificar_literal(textos::txt_legenda_invalida));
        }
        return erro(ErroAbertura::formato_errado,
                    descodificar_literal(textos::txt_msg_tipo_1) +
                        descodificar_literal(textos::txt_msg_tipo_2) + extensao +
                        descodificar_literal(textos::txt_msg_tipo_3) + tipo + u'.');
    }

    const OpcoesLeitura leitura_opcoes{.modo_avancado = opcoes.modo_avancado,
                                       .acumular_texto = true};
    const LeituraLegendas leitura = doc.formato == FormatoLegenda::srt
                                        ? analisar_srt(std::move(linhas), doc, leitura_opcoes)
                                        : analisar_sub(linhas, doc, leitura_opcoes);
    if (leitura.estado != LeituraLegendas::Estado::lida) {
        return erro_leitura(leitura);
    }
    if (documento_binario(doc)) {
        return erro(ErroAbertura::binario, descodificar_literal(textos::txt_msg_ficheiro_binario));
    }
    doc.total_legendas_txt = QString::number(total_legendas(doc));
    return doc;
}

QString aviso_tempos_ilegiveis(const Documento& doc)
{
    if (doc.linhas_tempo_ilegiveis.isEmpty()) {
        return QString();
    }
    QStringList numeros;
    for (const qsizetype linha : doc.linhas_tempo_ilegiveis.first(
             std::min(doc.linhas_tempo_ilegiveis.size(), maximo_linhas_aviso))) {
        numeros.append(QString::number(linha));
    }
    if (doc.linhas_tempo_ilegiveis.size() > maximo_linhas_aviso) {
        numeros.append(descodificar_literal(textos::txt_reticencias));
    }
    return descodificar_literal(textos::txt_msg_tempos_ilegiveis) + u' ' + numeros.join(u", "_s) +
           u'.';
}

servicos::Resultado<Documento> AbrirFicheiroLegenda(const QString& sFicheiro,
                                                    const OpcoesAbertura& opcoes)
{
    const qint64 tamanho = sFicheiro.isEmpty() ? -1 : servicos::tamanho_ficheiro(sFicheiro);
    // Only a plain file is opened: reading a pipe could wait for ever.
    if (tamanho < 0 && !sFicheiro.isEmpty() && servicos::existe(sFicheiro)) {
        return erro(ErroAbertura::nao_regular,
                    descodificar_literal(textos::txt_falha_nao_ficheiro));
    }
    if (tamanho < 0) {
        return erro(ErroAbertura::inexistente, QString());
    }
    if (tamanho == 0) {
        return erro(ErroAbertura::vazio, descodificar_literal(textos::txt_msg_ficheiro_vazio));
    }
    if (!opcoes.modo_avancado && tamanho > limite_tamanho_legenda_bytes) {
        return erro(ErroAbertura::grande, descodificar_literal(textos::txt_msg_ficheiro_grande));
    }
    // The advanced mode has no limit of its own: the cap is the size just found.
    const auto dados = servicos::ler_ficheiro(
        sFicheiro, opcoes.modo_avancado ? tamanho : limite_tamanho_legenda_bytes);
    if (!dados) {
        QString mensagem = descodificar_literal(textos::txt_msg_ficheiro_ilegivel);
        // The system's reason, unless the file grew past the cap since its size was read.
        if (!servicos::e_erro(dados.erro(), servicos::ErroFicheiro::demasiado_grande)) {
            mensagem += u' ' + dados.erro().mensagem;
        }
        return erro(ErroAbertura::ilegivel, mensagem);
    }
    return carregar_legenda(dados.valor(), sFicheiro, opcoes);
}

} // namespace analise
