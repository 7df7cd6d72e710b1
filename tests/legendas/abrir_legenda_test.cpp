#include "colunas_documento.h"
#include "legendas/abrir_legenda.h"
#include "legendas/documento.h"
#include "legendas/escritores_legenda.h"
#include "services/codificacao_texto.h"
#include "services/ficheiros.h"
#include "services/morvanti_scrambler.h"
#include "textos/servicos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using analise::Documento;
using analise::ErroAbertura;
using servicos::Codificacao;

QString fixture(const char* nome)
{
    return QStringLiteral(VX_FIXTURES "/") + QString::fromUtf8(nome);
}

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int codigo(ErroAbertura e)
{
    return static_cast<int>(e);
}

struct CasoFicheiro {
    const char* nome;
    Codificacao codificacao;
    QString ultimo_texto;
};

TEST(AbrirFicheiroLegenda, FicheirosValidosEGuardadosDeNovo)
{
    const CasoFicheiro casos[] = {
        {"cp1252_crlf.srt", Codificacao::ansi, u"Está bem, mãe."_s},
        {"utf8_lf.srt", Codificacao::utf8, u"Está bem, mãe."_s},
        {"utf8_bom.srt", Codificacao::utf8, u"♪ Canta comigo ♪"_s},
        {"utf16le_bom.srt", Codificacao::utf16le, u"♪ Canta \u2014 comigo ♪"_s},
        // Passes the UTF-8 test (C3 A1, 99) but is no UTF-8: read and saved as ANSI.
        {"cp1252_parece_utf8.srt", Codificacao::ansi, u"Marca™ e Ã¡ lidos em ANSI"_s},
        {"srt_sem_linha_em_branco.srt", Codificacao::ansi, u"Está bem, mãe."_s},
        {"srt_acaba_em_tempo.srt", Codificacao::ansi, u""_s},
        {"microdvd_cp1252.sub", Codificacao::ansi, u"Linha 5|segunda, parte"_s},
        {"sub_leading_blanks.sub", Codificacao::utf8, u"Olá 5"_s},
        {"sub_virgulas.sub", Codificacao::ansi, u"Sim, mas tu, agora"_s},
        {"reprodutores/real-barra-no-texto.srt", Codificacao::ansi, u"Até logo!"_s},
        {"reprodutores/real-espaco-na-ultima-linha.srt", Codificacao::ansi, u"Até logo!"_s},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One case; a failed step ends that case only.
    const auto ida_e_volta = [&](const auto& c) {
        const auto lido = analise::AbrirFicheiroLegenda(fixture(c.nome), {});
        ASSERT_TRUE(lido) << lido.erro().mensagem.toStdString();
        const Documento& doc = lido.valor();
        EXPECT_EQ(doc.codificacao_legenda, c.codificacao);
        EXPECT_EQ(analise::total_legendas(doc), 5);
        EXPECT_EQ(doc.total_legendas_txt, u"5"_s);
        EXPECT_EQ(colunas::texto(doc).last(), c.ultimo_texto);
        EXPECT_EQ(doc.ficheiro_legenda, fixture(c.nome));

        // Saved in the encoding it was read in, it reads back the same.
        const QString copia = dir.filePath(QFileInfo(QString::fromUtf8(c.nome)).fileName());
        const auto gravado = analise::guardar_legendas(analise::processar_legendas(doc), copia,
                                                       doc.codificacao_legenda, {});
        ASSERT_TRUE(gravado) << gravado.erro().mensagem.toStdString();
        const auto relido = analise::AbrirFicheiroLegenda(copia, {});
        ASSERT_TRUE(relido) << relido.erro().mensagem.toStdString();
        EXPECT_EQ(relido.valor().codificacao_legenda, doc.codificacao_legenda);
        EXPECT_EQ(colunas::inicio(relido.valor()), colunas::inicio(doc));
        EXPECT_EQ(colunas::final_(relido.valor()), colunas::final_(doc));
        EXPECT_EQ(colunas::texto(relido.valor()), colunas::texto(doc));
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ida_e_volta(c);
    }
}

TEST(AbrirFicheiroLegenda, EntradasSemSeparadorGuardamTodasAsLinhas)
{
    const auto lido = analise::AbrirFicheiroLegenda(fixture("srt_sem_linha_em_branco.srt"), {});
    ASSERT_TRUE(lido);
    EXPECT_EQ(colunas::texto(lido.valor()).first(), u"Olá, Joana.|Já tomaste o café?"_s);
    EXPECT_EQ(colunas::texto(lido.valor())[2], u"Vou à padaria|comprar pão."_s);
}

struct CasoRecusa {
    const char* nome;
    ErroAbertura erro;
};

TEST(AbrirFicheiroLegenda, RecusasComMensagemClara)
{
    const CasoRecusa casos[] = {
        {"vazio.srt", ErroAbertura::vazio},
        {"binario.srt", ErroAbertura::binario},
        {"srt_com_extensao_sub.sub", ErroAbertura::formato_errado},
        {"texto_simples.srt", ErroAbertura::formato_invalido},
        {"srt_quatro_entradas.srt", ErroAbertura::poucas_entradas},
        {"nao_existe.srt", ErroAbertura::inexistente},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QByteArray antes = ler(fixture(c.nome));
        const auto r = analise::AbrirFicheiroLegenda(fixture(c.nome), {});
        if (r) {
            ADD_FAILURE() << "opened";
            continue;
        }
        EXPECT_EQ(r.erro().codigo, codigo(c.erro));
        EXPECT_EQ(r.erro().mensagem.isEmpty(), c.erro == ErroAbertura::inexistente);
        EXPECT_EQ(ler(fixture(c.nome)), antes);
    }
    const auto errado = analise::AbrirFicheiroLegenda(fixture("srt_com_extensao_sub.sub"), {});
    EXPECT_TRUE(errado.erro().mensagem.contains(u" SUB"_s));
    EXPECT_TRUE(errado.erro().mensagem.endsWith(u" SRT."_s));
}

// A folder or a pipe is no subtitle, whatever its name: nothing is read from it (a pipe would
// wait for a writer), and the message says so. A link to a subtitle opens it, a link leading
// nowhere is a missing file; a name that is not UTF-8 is still the file's.
TEST(AbrirFicheiroLegenda, SoFicheirosNormais)
{
    QTemporaryDir dir;
    const QString pasta = dir.filePath(u"pasta.srt"_s);
    ASSERT_TRUE(QDir().mkdir(pasta));
    const QString canal = dir.filePath(u"canal.srt"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(canal).constData(), 0600), 0);
    const QString ligada = dir.filePath(u"ligada.srt"_s);
    ASSERT_TRUE(QFile::link(fixture("utf8_lf.srt"), ligada));
    const QString partida = dir.filePath(u"partida.srt"_s);
    ASSERT_TRUE(QFile::link(dir.filePath(u"nada.srt"_s), partida));
    const QString latina =
        servicos::caminho_de_bytes(QFile::encodeName(dir.path()) + "/nao\xFF.srt");
    ASSERT_TRUE(servicos::guardar_ficheiro(latina, ler(fixture("utf8_lf.srt"))));

    const struct {
        const char* nome;
        QString caminho;
        int erro; ///< 0: opened
    } casos[] = {
        {"pasta", pasta, codigo(ErroAbertura::nao_regular)},
        {"canal", canal, codigo(ErroAbertura::nao_regular)},
        {"ligacao a legenda", ligada, 0},
        {"ligacao partida", partida, codigo(ErroAbertura::inexistente)},
        {"nome latino", latina, 0},
    };

    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = analise::AbrirFicheiroLegenda(c.caminho, {});
        EXPECT_EQ(r ? 0 : r.erro().codigo, c.erro);
        if (c.erro == codigo(ErroAbertura::nao_regular)) {
            EXPECT_EQ(r.erro().mensagem,
                      servicos::descodificar_literal(textos::txt_falha_nao_ficheiro));
        }
        if (r) {
            EXPECT_EQ(r.valor().ficheiro_legenda, c.caminho);
            EXPECT_FALSE(r.valor().legendas.isEmpty());
        }
    }
}

TEST(AbrirFicheiroLegenda, LimiteDeTamanho)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray base = ler(fixture("cp1252_crlf.srt"));
    // One case; a failed step ends that case only.
    const auto abrir_com_tamanho = [&](const qint64 tamanho) {
        // Trailing blank lines pad the file without changing its entries.
        QByteArray bytes = base;
        bytes.append(QByteArray(tamanho - base.size(), '\n'));
        const QString caminho = dir.filePath(u"grande.srt"_s);
        ASSERT_TRUE(servicos::guardar_ficheiro(caminho, bytes));
        const auto normal = analise::AbrirFicheiroLegenda(caminho, {});
        const auto avancado = analise::AbrirFicheiroLegenda(caminho, {.modo_avancado = true});
        EXPECT_TRUE(avancado);
        if (tamanho > analise::limite_tamanho_legenda_bytes) {
            ASSERT_FALSE(normal);
            EXPECT_EQ(normal.erro().codigo, codigo(ErroAbertura::grande));
        }
        else {
            EXPECT_TRUE(normal);
        }
    };
    for (const qint64 tamanho :
         {analise::limite_tamanho_legenda_bytes, analise::limite_tamanho_legenda_bytes + 1}) {
        SCOPED_TRACE(tamanho);
        abrir_com_tamanho(tamanho);
    }
}

TEST(AbrirFicheiroLegenda, ExtensaoEmMaiusculas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString caminho = dir.filePath(u"X.SRT"_s);
    ASSERT_TRUE(QFile::copy(fixture("cp1252_crlf.srt"), caminho));
    const auto r = analise::AbrirFicheiroLegenda(caminho, {});
    ASSERT_TRUE(r);
    EXPECT_EQ(r.valor().formato_legenda, u"SRT"_s);
    EXPECT_EQ(r.valor().formato, analise::FormatoLegenda::srt);
    EXPECT_EQ(analise::como_abrir(caminho), analise::TipoAbertura::legenda);
}

TEST(AbrirFicheiro, PelasTresUltimasLetras)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    struct Caso {
        const char* nome;
        analise::TipoAbertura tipo;
    };

    const Caso casos[] = {
        {"a.srt", analise::TipoAbertura::legenda}, {"a.Sub", analise::TipoAbertura::legenda},
        {"a.AVI", analise::TipoAbertura::video},   {"a.zip", analise::TipoAbertura::arquivo},
        {"a.rar", analise::TipoAbertura::arquivo}, {"a.txt", analise::TipoAbertura::nenhum},
        {"asrt", analise::TipoAbertura::legenda}};
    // One case; a failed step ends that case only.
    const auto abrir_caso = [&](const auto& c) {
        const QString caminho = dir.filePath(QString::fromUtf8(c.nome));
        EXPECT_EQ(analise::como_abrir(caminho), analise::TipoAbertura::nenhum);
        ASSERT_TRUE(servicos::guardar_ficheiro(caminho, "x"));
        EXPECT_EQ(analise::como_abrir(caminho), c.tipo);
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        abrir_caso(c);
    }
}

TEST(CarregarLegenda, NormalizaOsCaracteresTipograficos)
{
    QString texto;
    for (int i = 1; i <= 5; ++i) {
        texto += u"%1\r\n00:00:0%1,000 --> 00:00:0%1,500\r\n"_s.arg(i);
        texto += u"\u201COlá\u201D\u00A010\u00B0\u2026 a\u2013b\r\n\r\n"_s;
    }
    const auto r = analise::carregar_legenda(texto.toUtf8(), u"n.srt"_s, {});
    ASSERT_TRUE(r);
    EXPECT_EQ(colunas::texto(r.valor()).first(), u"\"Olá\" 10º... a-b"_s);
    EXPECT_EQ(r.valor().codificacao_legenda, Codificacao::utf8);
}

TEST(CarregarLegenda, AsciiSimplesEAnsi)
{
    const QByteArray bytes = ler(fixture("cp1252_crlf.srt"));
    const QByteArray ascii = QString::fromLatin1(bytes).toLatin1().replace('\xE1', 'a');
    const auto r = analise::carregar_legenda(ascii, u"a.srt"_s, {});
    ASSERT_TRUE(r);
    EXPECT_EQ(r.valor().codificacao_legenda, Codificacao::ansi);
}

/// A SubRip file of five entries whose first text is `texto`, lines ended by `fim`.
QByteArray srt_cinco(const QString& texto, const QString& fim = u"\r\n"_s)
{
    QString t;
    for (int i = 1; i <= 5; ++i) {
        t += u"%1%3%2:00:01,000 --> 00:00:02,000%3%4%3%3"_s.arg(i).arg(u"00"_s, fim,
                                                                       i == 1 ? texto : u"x"_s);
    }
    return t.toUtf8();
}

TEST(CarregarLegenda, FicheirosDoMundoReal)
{
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString primeiro_texto; ///< "" when the file is refused
        QString primeiro_inicio = u"00:00:01,000"_s;
    };

    const Caso casos[] = {
        {"espaco rigido antes do tempo",
         QByteArray(srt_cinco(u"a"_s))
             .replace("\r\n00:00:01", "\r\n\xC2\xA0"
                                      "00:00:01"),
         u"a"_s},
        {"CR CR LF", srt_cinco(u"a\r\r\nb"_s, u"\r\r\n"_s), u"a|b"_s},
        {"duas linhas em branco no inicio", "\r\n\r\n" + srt_cinco(u"a"_s), u"a"_s},
        {"NUL no fim", srt_cinco(u"a"_s) + QByteArray(7, '\0'), u"a"_s},
        {"NUL no fim sem mudanca de linha", srt_cinco(u"a"_s).chopped(4) + QByteArray(3, '\0'),
         u"a"_s},
        {"NUL no meio", srt_cinco(u"a\u0000b"_s), QString()},
        {"acentos decompostos", srt_cinco(u"Ma\u0303e, cafe\u0301"_s), u"Mãe, café"_s},
        {"composto sem acento combinado", srt_cinco(u"1 \u212B"_s), u"1 \u00C5"_s},
    };
    // One case; a failed step ends that case only.
    const auto abrir_caso = [&](const auto& c) {
        const auto r = analise::carregar_legenda(c.bytes, u"r.srt"_s, {});
        if (c.primeiro_texto.isEmpty()) {
            ASSERT_FALSE(r);
            EXPECT_EQ(r.erro().codigo, codigo(ErroAbertura::binario));
            return;
        }
        ASSERT_TRUE(r) << r.erro().mensagem.toStdString();
        EXPECT_EQ(colunas::texto(r.valor()).first(), c.primeiro_texto);
        EXPECT_EQ(colunas::inicio(r.valor()).first(), c.primeiro_inicio);
        // Later numbers never land in a text (a blank first line makes the first one empty).
        EXPECT_EQ(colunas::numero(r.valor()).mid(1), (QStringList{u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
        EXPECT_EQ(colunas::texto(r.valor()).last(), u"x"_s);
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        abrir_caso(c);
    }
}

TEST(CarregarLegenda, TemposIlegiveisNoAviso)
{
    QByteArray bytes = srt_cinco(u"a"_s) + "6\r\n00:00:09,000 -> 00:00:10,000\r\nb\r\n";
    const auto r = analise::carregar_legenda(bytes, u"r.srt"_s, {});
    ASSERT_TRUE(r);
    EXPECT_EQ(r.valor().linhas_tempo_ilegiveis, (QList<qsizetype>{22}));
    EXPECT_TRUE(analise::aviso_tempos_ilegiveis(r.valor()).endsWith(u" 22."_s));
    EXPECT_EQ(analise::aviso_tempos_ilegiveis(
                  analise::carregar_legenda(srt_cinco(u"a"_s), u"r.srt"_s, {}).valor()),
              QString());
}

/// When the bytes open as `ficheiro`: saved as the program saves them (in the encoding read, or
/// in UTF-8 when the ANSI save is refused), they open again to the same document.
void abre_guarda_e_volta_igual(const QByteArray& bytes, const QString& ficheiro)
{
    const auto lido = analise::carregar_legenda(bytes, ficheiro, {.modo_avancado = true});
    if (!lido) {
        return;
    }
    const Documento& doc = lido.valor();
    const QStringList linhas = analise::processar_legendas(doc);
    Codificacao codificacao = doc.codificacao_legenda;
    auto gravado = analise::codificar_linhas(linhas, codificacao);
    if (!gravado && gravado.erro().codigo == static_cast<int>(analise::ErroGravacao::perdas_ansi)) {
        codificacao = Codificacao::utf8;
        gravado = analise::codificar_linhas(linhas, codificacao);
    }
    ASSERT_TRUE(gravado);
    const auto relido =
        analise::carregar_legenda(gravado.valor(), ficheiro, {.modo_avancado = true});
    ASSERT_TRUE(relido) << relido.erro().mensagem.toStdString();
    EXPECT_EQ(relido.valor().codificacao_legenda, codificacao);
    EXPECT_EQ(colunas::inicio(relido.valor()), colunas::inicio(doc));
    EXPECT_EQ(colunas::final_(relido.valor()), colunas::final_(doc));
    EXPECT_EQ(colunas::texto(relido.valor()), colunas::texto(doc));
}

TEST(LerEscrever, ReprodutoresVoltamIguais)
{
    const QDir pasta(fixture("reprodutores"));
    const QStringList nomes = pasta.entryList(QDir::Files);
    ASSERT_FALSE(nomes.isEmpty());
    for (const QString& nome : nomes) {
        for (const QString& extensao : {u"srt"_s, u"sub"_s}) {
            SCOPED_TRACE((nome + u" como "_s + extensao).toStdString());
            abre_guarda_e_volta_igual(ler(pasta.filePath(nome)), u"r."_s + extensao);
        }
    }
}

TEST(LerEscrever, LinhasDeTempoEstranhasVoltamIguais)
{
    const char* linhas[] = {
        "00:00:03,0001--> 00:0:01,000 --> 00:00:02,500", // two arrows
        "00:00:01,000  -->  00:00:02,000  X1:9 ",
        "00:00:01,000 --> --> 00:00:02,000",
        "00:00:01,000 x --> 00:00:02,000",
    };
    for (const char* linha : linhas) {
        SCOPED_TRACE(linha);
        abre_guarda_e_volta_igual(srt_cinco(u"a"_s).replace("00:00:01,000 --> 00:00:02,000", linha),
                                  u"r.srt"_s);
    }
}

TEST(LerEscrever, AnsiQueVoltariaComoUtf8PedeUtf8)
{
    // A UTF-8 file with one Windows-1252 byte opens as ANSI ("OlÃ¡"); its ANSI bytes would
    // pass the UTF-8 test and reopen as "Olá".
    const auto lido = analise::AbrirFicheiroLegenda(
        fixture("reprodutores/real-utf8-com-reticencias-1252.srt"), {});
    ASSERT_TRUE(lido);
    const Documento& doc = lido.valor();
    EXPECT_EQ(doc.codificacao_legenda, Codificacao::ansi);
    EXPECT_EQ(colunas::texto(doc).first(), u"OlÃ¡, Joana."_s);
    const QStringList linhas = analise::processar_legendas(doc);
    const auto ansi = analise::codificar_linhas(linhas, Codificacao::ansi);
    ASSERT_FALSE(ansi);
    EXPECT_EQ(ansi.erro().codigo, static_cast<int>(analise::ErroGravacao::perdas_ansi));

    QTemporaryDir dir;
    const QString copia = dir.filePath(u"r.srt"_s);
    ASSERT_TRUE(analise::guardar_legendas(linhas, copia, Codificacao::utf8, {}));
    const auto relido = analise::AbrirFicheiroLegenda(copia, {});
    ASSERT_TRUE(relido);
    EXPECT_EQ(relido.valor().codificacao_legenda, Codificacao::utf8);
    EXPECT_EQ(colunas::texto(relido.valor()), colunas::texto(doc));
}

// ---- Read-write property over generated documents ------------------------------------------

struct Gerador {
    std::mt19937 rng{20240611};

    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); }

    QString tempo()
    {
        return u"%1:%2:%3,%4"_s.arg(entre(0, 2), 2, 10, QLatin1Char('0'))
            .arg(entre(0, 59), 2, 10, QLatin1Char('0'))
            .arg(entre(0, 59), 2, 10, QLatin1Char('0'))
            .arg(entre(0, 999), 3, 10, QLatin1Char('0'));
    }

    QString linha(bool utf8)
    {
        static const QStringList palavras = {
            u"Olá"_s,  u"não"_s,       u"coração"_s, u"Está"_s,    u"pé"_s,  u"àquela"_s,
            u"fim."_s, u"Sim,"_s,      u"ação"_s,    u"«aspas»"_s, u"€5"_s,  u"Ü"_s,
            u"ç"_s,    u"<i>tu</i>"_s, u"ok?"_s,     u"marca™"_s,  u"x-y"_s, u"100%"_s};
        QString l;
        const int n = entre(1, 6);
        for (int i = 0; i < n; ++i) {
            if (i > 0) {
                l += u' ';
            }
            l += utf8 && entre(0, 5) == 0 ? u"♪"_s : palavras[entre(0, palavras.size() - 1)];
        }
        if (entre(0, 7) == 0) {
            l += u' '; // trailing blanks stay
        }
        return l;
    }

    Documento documento(bool srt, Codificacao codificacao)
    {
        Documento doc;
        doc.formato_legenda = srt ? u"srt"_s : u"sub"_s;
        doc.formato = analise::formato_da_extensao(doc.formato_legenda);
        doc.codificacao_legenda = codificacao;
        const bool utf8 = codificacao != Codificacao::ansi;
        const int n = entre(5, 14);
        for (int i = 0; i < n; ++i) {
            QStringList linhas;
            const int nlinhas = srt && entre(0, 9) == 0 ? 0 : entre(1, 3);
            for (int k = 0; k < nlinhas; ++k) {
                linhas << linha(utf8);
            }
            if (srt) {
                const QString inicio = tempo();
                doc.legendas.append(colunas::legenda(doc.formato, inicio, tempo(), {}));
            }
            else {
                const QString inicio = u"{%1}"_s.arg(entre(0, 99999));
                doc.legendas.append(
                    colunas::legenda(doc.formato, inicio, u"{%1}"_s.arg(entre(0, 99999)), {}));
            }
            doc.legendas.last().texto = linhas.join(u'\n');
        }
        return doc;
    }
};

QByteArray so_lf(QByteArray bytes, Codificacao codificacao)
{
    switch (codificacao) {
    case Codificacao::utf16le:
        return bytes.replace(QByteArray("\r\0\n\0", 4), QByteArray("\n\0", 2));
    case Codificacao::utf16be:
        return bytes.replace(QByteArray("\0\r\0\n", 4), QByteArray("\0\n", 2));
    default:
        return bytes.replace("\r\n", "\n");
    }
}

TEST(LerEscrever, DocumentosGeradosVoltamIguais)
{
    Gerador g;
    const Codificacao codificacoes[] = {Codificacao::ansi, Codificacao::utf8, Codificacao::utf16le,
                                        Codificacao::utf16be};
    for (int caso = 0; caso < 300; ++caso) {
        const bool srt = g.entre(0, 1) == 1;
        const Codificacao codificacao = codificacoes[g.entre(0, 3)];
        const bool lf = g.entre(0, 1) == 1;
        const Documento doc = g.documento(srt, codificacao);
        SCOPED_TRACE(testing::Message() << "caso " << caso << (srt ? " srt " : " sub ")
                                        << static_cast<int>(codificacao) << (lf ? " LF" : " CRLF"));

        const auto codificado =
            analise::codificar_linhas(analise::processar_legendas(doc), codificacao);
        ASSERT_TRUE(codificado);
        const QByteArray bytes = lf ? so_lf(codificado.valor(), codificacao) : codificado.valor();
        const auto lido = analise::carregar_legenda(bytes, u"g."_s + doc.formato_legenda, {});
        ASSERT_TRUE(lido) << lido.erro().mensagem.toStdString();
        EXPECT_EQ(lido.valor().codificacao_legenda, codificacao);
        EXPECT_EQ(colunas::inicio(lido.valor()), colunas::inicio(doc));
        EXPECT_EQ(colunas::final_(lido.valor()), colunas::final_(doc));
        EXPECT_EQ(colunas::texto(lido.valor()), colunas::texto(doc));
    }
}

} // namespace
