// Recall and false alarms on dialogue with planted errors: each file of the set has its clean
// original, a copy with the errors planted and a key (subtitle, kind, wrong text, right text);
// tools/avaliar_recolha.py writes the copies and prints the table.
// Examined twice: with every box on (deep and advanced mode, dictionary mode off) and with the
// boxes of a fresh settings file.
#include "exame_teste.h"
#include "legendas/abrir_legenda.h"
#include "relator_gravador.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/funcoes_texto.h"
#include "textos/regras.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::teste::texto;

/// The set examined: recolha, or the folder VX_PASTA_RECOLHA names (another set laid out the
/// same way, examined with the same harness; its figures are printed, not held to the goals).
const QString pasta_escolhida = qEnvironmentVariable("VX_PASTA_RECOLHA");
const QString pasta_recolha = pasta_escolhida.isEmpty()
                                  ? QStringLiteral(VX_FONTE "/tests/fixtures/avaliacao/recolha/")
                                  : pasta_escolhida + u'/';

/// The clean original of a key: beside it, or among the European files of the set.
QString original(const QString& nome)
{
    const QString proprio = pasta_recolha + nome + u".srt"_s;
    return QFile::exists(proprio)
               ? proprio
               : QStringLiteral(VX_FONTE "/tests/fixtures/avaliacao/europeu/") + nome + u".srt"_s;
}

enum class Caixas { todas, por_omissao };

using Documento = analise::teste::Exame;

/// The rows "Examinar" lists for `ficheiro` with the boxes of `caixas`.
Documento examinar(const QString& ficheiro, Caixas caixas)
{
    const auto todas = [](analise::EntradaPreparacao& entrada) {
        // Every category but the hidden machine-translation box, which swaps the
        // other-errors pass for the double-hyphen list.
        using regras::Categoria;
        entrada.carga.categorias = regras::Categorias::fromInt(0x7fff);
        entrada.carga.categorias.setFlag(Categoria::traducao_auto, false);
        entrada.carga.opcoes |= regras::OpcaoCarga::modo_avancado;
        analise::OpcoesAnalise& o = entrada.opcoes;
        o.chkEspacosDesnecessarios = o.chkErrosOCR = o.chkLineDetect = true;
        o.chkRemoverEspacosEntreNr = o.chkNrMisturadosLetras = o.chkAcentosErrados = true;
        o.chkSubstituirPeliculas = o.cbErrosPercent = o.chkOutrosErros = true;
        o.modo_profundo = true;
        o.chkTraduAuto = o.chkDicionario = false;
    };
    return caixas == Caixas::todas ? analise::teste::examinar_ficheiro(ficheiro, todas)
                                   : analise::teste::examinar_ficheiro(ficheiro);
}

qsizetype contar_palavras(const QStringList& legendas)
{
    static const QRegularExpression palavra(u"[\\p{L}\\p{N}]+(?:-[\\p{L}\\p{N}]+)*"_s);
    qsizetype total = 0;
    for (const QString& legenda : legendas)
        for (auto it = palavra.globalMatch(legenda); it.hasNext(); it.next())
            ++total;
    return total;
}

struct Plantado {
    int legenda = 0;
    QString tipo;
    QString errado;
    QString certo;
};

QList<Plantado> ler_chave(const QString& ficheiro)
{
    QList<Plantado> chave;
    for (const QString& linha : servicos::dividir_linhas(servicos::ler_texto_utf8(ficheiro))) {
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        const QStringList c = linha.split(u'\t');
        if (c.size() != 4) {
            ADD_FAILURE() << "linha da chave: " << linha.toStdString();
            continue;
        }
        chave.append({c[0].toInt(), c[1], c[2], c[3]});
    }
    return chave;
}

QString chave_linha(const analise::Ocorrencia& l)
{
    return l.mensagem_erro + u'\t' + l.palavra_erro.toLower();
}

/// A row of the planted copy shows the planted error when its subtitle is the key's, it was
/// not listed for the clean original, and its text and the wrong text overlap (a row of
/// spaces alone, when the wrong text holds those spaces).
bool mostra(const analise::Ocorrencia& l, const Plantado& p)
{
    const QString errado = p.errado.toLower().replace(u'|', u' ');
    const QString erro = l.palavra_erro.toLower();
    if (erro.isEmpty())
        return false;
    if (erro.trimmed().isEmpty())
        return errado.contains(erro);
    const QString a = erro.simplified();
    const QString b = errado.simplified();
    return b.contains(a) || a.contains(b);
}

struct Contagem {
    QMap<QString, int> plantados; ///< kind → planted
    QMap<QString, int> achados;   ///< kind → found
    QMap<QString, int> falsos;    ///< type → rows on the clean originals
    QStringList perdidos;         ///< the planted errors not found
    QStringList alarmes;          ///< the rows on the clean originals
    qsizetype palavras = 0;

    int total_plantados() const
    {
        int n = 0;
        for (int v : plantados)
            n += v;
        return n;
    }

    int total_achados() const
    {
        int n = 0;
        for (int v : achados)
            n += v;
        return n;
    }

    int total_falsos() const
    {
        int n = 0;
        for (int v : falsos)
            n += v;
        return n;
    }
};

Contagem avaliar(Caixas caixas)
{
    Contagem c;
    const QString terceira_pessoa = texto(textos::txt_tipo_3pessoa);
    const QDir pasta(pasta_recolha);
    const QStringList chaves = pasta.entryList({u"*.chave.tsv"_s}, QDir::Files, QDir::Name);
    EXPECT_FALSE(chaves.isEmpty());
    for (const QString& nome_chave : chaves) {
        const QString nome = nome_chave.chopped(QStringLiteral(".chave.tsv").size());
        const Documento limpo = examinar(original(nome), caixas);
        const Documento plantado = examinar(pasta.filePath(nome + u".erros.srt"_s), caixas);
        c.palavras += contar_palavras(limpo.legendas);

        QHash<int, QStringList> do_limpo;
        for (const analise::Ocorrencia& l : limpo.linhas) {
            do_limpo[l.linha] << chave_linha(l);
            // The third-person category asks about every formal address ("o seu"): a
            // question by design, not a false alarm.
            if (l.mensagem_erro == terceira_pessoa)
                continue;
            ++c.falsos[l.mensagem_erro];
            c.alarmes << nome + u' ' + QString::number(l.linha) + u' ' + l.mensagem_erro + u'[' +
                             l.palavra_erro + u"] -> "_s + l.sugestao;
        }
        QHash<int, QList<analise::Ocorrencia>> novos;
        for (const analise::Ocorrencia& l : plantado.linhas) {
            QStringList& antes = do_limpo[l.linha];
            if (!antes.removeOne(chave_linha(l)))
                novos[l.linha] << l;
        }
        for (const Plantado& p : ler_chave(pasta.filePath(nome_chave))) {
            ++c.plantados[p.tipo];
            bool achado = false;
            for (const analise::Ocorrencia& l : novos.value(p.legenda))
                achado = achado || mostra(l, p);
            if (achado)
                ++c.achados[p.tipo];
            else
                c.perdidos << nome + u' ' + QString::number(p.legenda) + u' ' + p.tipo + u" ["_s +
                                  p.errado + u"] ["_s + p.certo + u']';
        }
    }
    return c;
}

double por_mil(int n, qsizetype palavras)
{
    return palavras > 0 ? 1000.0 * n / double(palavras) : 0.0;
}

void imprimir(const Contagem& todas, const Contagem& omissao)
{
    std::printf("\n%-22s %9s %15s %15s\n", "kind", "planted", "found (all on)", "found (default)");
    for (auto it = todas.plantados.cbegin(); it != todas.plantados.cend(); ++it)
        std::printf("%-22s %9d %15d %15d\n", qPrintable(it.key()), it.value(),
                    todas.achados.value(it.key()), omissao.achados.value(it.key()));
    std::printf("%-22s %9d %9d (%.1f%%) %9d (%.1f%%)\n", "total", todas.total_plantados(),
                todas.total_achados(), 100.0 * todas.total_achados() / todas.total_plantados(),
                omissao.total_achados(),
                100.0 * omissao.total_achados() / omissao.total_plantados());
    std::printf("\nfalse alarms per 1,000 words (%lld words of clean dialogue)\n",
                static_cast<long long>(todas.palavras));
    QMap<QString, int> tipos = todas.falsos;
    for (auto it = omissao.falsos.cbegin(); it != omissao.falsos.cend(); ++it)
        tipos.insert(it.key(), 0);
    std::printf("%-40s %10s %10s\n", "type", "all on", "default");
    for (auto it = tipos.cbegin(); it != tipos.cend(); ++it)
        std::printf("%-40s %10.2f %10.2f\n", qPrintable(it.key()),
                    por_mil(todas.falsos.value(it.key()), todas.palavras),
                    por_mil(omissao.falsos.value(it.key()), omissao.palavras));
    std::printf("%-40s %10.2f %10.2f\n", "total", por_mil(todas.total_falsos(), todas.palavras),
                por_mil(omissao.total_falsos(), omissao.palavras));
    std::printf("\nmissed with every box on\n%s\n", qPrintable(todas.perdidos.join(u'\n')));
    std::printf("\nfalse alarms with every box on\n%s\n", qPrintable(todas.alarmes.join(u'\n')));
    std::fflush(stdout);
}

TEST(AvaliacaoRecolha, RecolhaEAlarmesFalsosDentroDasMetas)
{
    const Contagem todas = avaliar(Caixas::todas);
    const Contagem omissao = avaliar(Caixas::por_omissao);
    imprimir(todas, omissao);
    if (!pasta_escolhida.isEmpty())
        return;

    EXPECT_GE(todas.total_plantados(), 300);
    EXPECT_GE(todas.plantados.size(), 15);
    // Every box on: at least 90 % found, at most 2 false alarms per 1,000 words.
    EXPECT_GE(todas.total_achados() * 10, todas.total_plantados() * 9)
        << todas.perdidos.join(u"\n"_s).toStdString();
    EXPECT_LE(todas.total_falsos() * 1000, 2 * todas.palavras)
        << todas.alarmes.join(u"\n"_s).toStdString();
    // Default boxes: at most 0.5 false alarms per 1,000 words.
    EXPECT_LE(omissao.total_falsos() * 2000, omissao.palavras)
        << omissao.alarmes.join(u"\n"_s).toStdString();
}

// Everyday Brazilian words and the contexts that tell them from a European word: a participle
// of a European verb is Brazilian only as a noun, after a determiner; a bare possessive opens a
// Brazilian sentence, not a European vocative; a machine that "quebrou" has broken down; a
// word of a spelling family or a compound's part.
TEST(VocabularioBrasileiro, PalavrasDoDiaADiaEOsSeusContextos)
{
    const struct {
        QString legenda;
        QString achado; ///< the text reported as Brazilian, or empty for none
    } casos[] = {
        {u"Chefe, a porta está toda torcida."_s, {}},
        {u"A torcida gritou o golo."_s, u"a torcida"_s},
        {u"Ele está aposentado há anos."_s, {}},
        {u"Minha mãe morreu no verão."_s, u"Minha mãe"_s},
        {u"Não sei. Seu carro está lá fora."_s, u"Seu carro"_s},
        {u"A minha mãe morreu no verão."_s, {}},
        {u"Meu filho, anda cá."_s, {}},
        {u"Meu Deus, que frio."_s, {}},
        {u"A máquina do café quebrou."_s, u"máquina do café quebrou"_s},
        {u"O copo quebrou-se no chão."_s, {}},
        {u"Vou lavar o liquidificador."_s, u"liquidificador"_s},
        {u"Comprei pirulitos para os miúdos."_s, u"pirulitos"_s},
        {u"Espera na faixa de pedestres."_s, u"faixa de pedestres"_s},
        {u"Fizemos um percurso pedestre."_s, {}},
        // Spelling families, and a Brazilian word as a part of a compound but not a verb with
        // its pronoun ("pô" is Brazilian, "pô-lo" European).
        {u"Abre a caixa registradora."_s, u"registradora"_s},
        {u"A casa está úmida."_s, u"úmida"_s},
        {u"Fecharam a joalheria."_s, u"joalheria"_s},
        {u"O caminhão-cisterna chegou."_s, u"caminhão"_s},
        {u"Vou pô-lo na mesa."_s, {}},
        {u"Um recém-registrado."_s, {}},
        // Sport, shops, school and health.
        {u"Foi um belo chute a gol."_s, u"chute a gol"_s},
        {u"O confeiteiro saiu."_s, u"confeiteiro"_s},
        {u"Tive uma parada cardíaca."_s, u"parada cardíaca"_s},
        {u"Repetiu de ano outra vez."_s, u"repetiu de ano"_s},
        {u"Os jogadores vão ao vestiário."_s, u"vestiário"_s},
        // "precisar" without "de" is Brazilian; the adjective "preciso" after a copula takes
        // the infinitive in European Portuguese too.
        {u"Vai ser preciso ajudar."_s, {}},
        {u"É preciso pensar no bem-estar."_s, {}},
        {u"Era preciso ver isso."_s, {}},
        {u"Não é preciso ver."_s, {}},
        {u"Será também preciso ajudar."_s, {}},
        {u"Já não é precisa nenhuma ajuda."_s, {}},
        {u"Preciso ver isso."_s, u"Preciso ver"_s},
        {u"Eu preciso ajudar."_s, u"eu preciso ajudar"_s},
        {u"Não preciso ver mais nada."_s, u"não preciso ver"_s},
        {u"Tu precisas ver isto."_s, u"precisas ver"_s},
        {u"Ela precisa saber."_s, u"precisa saber"_s},
        {u"Também preciso ir."_s, u"também preciso ir"_s},
        {u"Sabes o que preciso fazer?"_s, u"que preciso fazer"_s},
        {u"Precisamos conversar."_s, u"precisamos conversar"_s},
        {u"O carro precisa ser arranjado."_s, u"precisa ser"_s},
        {u"Mas preciso ir embora."_s, u"mas preciso ir"_s},
        // Roads, hotels, the police; a word that is European in another sense by context.
        {u"Vira na rotatória."_s, u"na rotatória"_s},
        {u"Uma bomba rotatória."_s, {}},
        {u"Na próxima rotatória, vira."_s, u"próxima rotatória"_s},
        {u"Há disso em qualquer shopping."_s, u"qualquer shopping"_s},
        {u"O bafômetro deu positivo."_s, u"bafômetro"_s},
        {u"Havia um frigobar no quarto."_s, u"frigobar"_s},
        {u"Fiz um boletim de ocorrência."_s, u"boletim de ocorrência"_s},
        {u"A policial saiu do carro."_s, u"a policial"_s},
        {u"Adoro um bom filme policial."_s, {}},
        {u"Roubaram a minha bolsa no metro."_s, u"a minha bolsa"_s},
        {u"Ganhei uma bolsa para estudar."_s, {}},
        {u"Vamos ao shopping."_s, u"ao shopping"_s},
    };

    const QStringList tipos = {texto(textos::txt_tipo_palavra_brasileira),
                               texto(textos::txt_tipo_pode_ser_br)};
    // One subtitle per case, in one file.
    QString srt;
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const QString n = QString::number(i + 1);
        srt += n + u"\r\n00:00:"_s + n.rightJustified(2, u'0') + u",000 --> 00:00:"_s +
               n.rightJustified(2, u'0') + u",900\r\n"_s + casos[i].legenda + u"\r\n\r\n"_s;
    }
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString ficheiro = pasta.filePath(u"filme.srt"_s);
    ASSERT_TRUE(servicos::guardar_ficheiro(ficheiro, srt.toUtf8()).ok());
    QHash<int, QStringList> achados;
    for (const analise::Ocorrencia& l : examinar(ficheiro, Caixas::todas).linhas)
        if (tipos.contains(l.mensagem_erro))
            achados[l.linha] << l.palavra_erro;
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const auto& caso = casos[i];
        const QStringList deste = achados.value(static_cast<int>(i + 1));
        if (caso.achado.isEmpty())
            EXPECT_TRUE(deste.isEmpty())
                << qPrintable(caso.legenda + u": "_s + deste.join(u", "_s));
        else
            EXPECT_TRUE(deste.contains(caso.achado, Qt::CaseInsensitive))
                << qPrintable(caso.legenda + u": "_s + deste.join(u", "_s));
    }
}

} // namespace
