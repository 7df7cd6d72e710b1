#include "services/copia_temporaria.h"
#include "services/crc32.h"
#include "services/ficheiros.h"
#include "services/funcoes_rar.h"
#include "services/leitura_arquivos.h"
#include "services/zip_morvanti.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using servicos::ErroArquivo;

constexpr qint64 limite = 1024 * 1024;

QString fixture(const char* nome)
{
    return QStringLiteral(VX_FIXTURES "/") + QString::fromUtf8(nome);
}

int codigo_de(const servicos::Erro& e)
{
    return e.codigo;
}

// The archives written by tools/gerar_rar.py, as each library reads them; nullopt where the
// library refuses the archive (libunarr reads no RAR 5; libarchive stops after the first entry
// of a solid RAR 4).
struct CasoRar {
    const char* ficheiro;
    QStringList nomes;
    QString entrada; ///< read through both roads
    QString contem;  ///< in its bytes (UTF-8)
    bool libarchive_completo = true;
    bool libunarr = true;
};

TEST(Rar, FixturesLidasPelasDuasBibliotecas)
{
    const CasoRar casos[] = {
        {"rar4_uma.rar",
         {u"legendas/filme.srt"_s},
         u"legendas/filme.srt"_s,
         u"Uma só legenda 5."_s},
        {"rar4_varias.rar",
         {u"leia-me.txt"_s, u"primeira.srt"_s, u"pasta/Coração.SRT"_s, u"pasta/filme.sub"_s},
         u"pasta/filme.sub"_s,
         u"{125}{145}Legenda em MicroDVD 5."_s},
        {"rar4_solida.rar",
         {u"primeira.srt"_s, u"segunda.srt"_s},
         u"segunda.srt"_s,
         u"Segunda da sólida 5."_s,
         false},
        {"rar5_uma.rar", {u"filme.srt"_s}, u"filme.srt"_s, u"Uma só em RAR 5 5."_s, true, false},
        {"rar5_varias.rar",
         {u"leia-me.txt"_s, u"episódio 1.srt"_s, u"pasta/episódio 2.srt"_s},
         u"pasta/episódio 2.srt"_s,
         u"Segundo episódio 3."_s,
         true,
         false},
        {"rar5_solida.rar",
         {u"primeira.srt"_s, u"segunda.srt"_s},
         u"segunda.srt"_s,
         u"Segunda da sólida 5 5."_s,
         true,
         false},
    };
    servicos::unrar_preparar_dll();
    // One case; a failed step ends that case only.
    const auto ler_pelas_duas = [&](const CasoRar& c) {
        const QString rar = fixture(c.ficheiro);

        bool completa = false;
        const auto nomes_ex = servicos::rar_listar_ex(rar, &completa);
        const auto bytes_ex = servicos::rar_ler_entrada(rar, c.entrada, limite);
        ASSERT_TRUE(nomes_ex.ok()) << nomes_ex.erro().mensagem.toStdString();
        EXPECT_EQ(completa, c.libarchive_completo);
        if (c.libarchive_completo) {
            EXPECT_EQ(*nomes_ex, c.nomes);
            ASSERT_TRUE(bytes_ex.ok());
            EXPECT_TRUE(QString::fromUtf8(*bytes_ex).contains(c.contem));
        }
        else {
            // The names read before it gave up.
            EXPECT_FALSE(nomes_ex->isEmpty());
            EXPECT_EQ(*nomes_ex, c.nomes.first(nomes_ex->size()));
            EXPECT_FALSE(bytes_ex.ok());
            // Its first entry is still read.
            EXPECT_TRUE(servicos::rar_ler_entrada(rar, c.nomes.first(), limite).ok());
        }

        const auto nomes = servicos::rar_listar(rar);
        const auto bytes = servicos::rar_ler_entrada2(rar, c.entrada, limite);
        if (c.libunarr) {
            ASSERT_TRUE(nomes.ok());
            EXPECT_EQ(*nomes, c.nomes);
            ASSERT_TRUE(bytes.ok());
            EXPECT_TRUE(QString::fromUtf8(*bytes).contains(c.contem));
        }
        else {
            EXPECT_FALSE(nomes.ok());
            EXPECT_FALSE(bytes.ok());
        }
    };
    for (const CasoRar& c : casos) {
        SCOPED_TRACE(c.ficheiro);
        ler_pelas_duas(c);
    }
    servicos::rar_apagar_dll();
}

TEST(Rar, BytesDaEntradaComoGuardados)
{
    // The Windows-1252 entry comes back as its own bytes, not re-encoded.
    const QString rar = fixture("rar4_varias.rar");
    const QByteArray esperado = "Legenda do cora\xE7\xE3o 1.";
    for (const auto& bytes : {servicos::rar_ler_entrada(rar, u"pasta/Coração.SRT"_s, limite),
                              servicos::rar_ler_entrada2(rar, u"pasta/Coração.SRT"_s, limite)}) {
        EXPECT_TRUE(bytes.ok());
        EXPECT_TRUE(bytes.ok() && bytes->contains(esperado));
    }
}

TEST(Rar, ErrosComCodigo)
{
    const struct {
        const char* nome;
        std::optional<servicos::Resultado<QByteArray>> ex, plano;
        ErroArquivo esperado;
    } casos[] = {
        {"nome com outra caixa",
         servicos::rar_ler_entrada(fixture("rar4_uma.rar"), u"LEGENDAS/FILME.SRT"_s, limite),
         servicos::rar_ler_entrada2(fixture("rar4_uma.rar"), u"LEGENDAS/FILME.SRT"_s, limite),
         ErroArquivo::sem_entrada},
        {"acima do limite",
         servicos::rar_ler_entrada(fixture("rar4_uma.rar"), u"legendas/filme.srt"_s, 100),
         servicos::rar_ler_entrada2(fixture("rar4_uma.rar"), u"legendas/filme.srt"_s, 100),
         ErroArquivo::demasiado_grande},
        {"inexistente", servicos::rar_ler_entrada(fixture("nao_existe.rar"), u"x.srt"_s, limite),
         servicos::rar_ler_entrada2(fixture("nao_existe.rar"), u"x.srt"_s, limite),
         ErroArquivo::inexistente},
        {"zip danificado", servicos::rar_ler_entrada(fixture("danificado.zip"), u"x.srt"_s, limite),
         servicos::rar_ler_entrada2(fixture("danificado.zip"), u"x.srt"_s, limite),
         ErroArquivo::danificado},
    };

    // One case; a failed step ends that case only.
    const auto ler_com_erro = [&](const auto& c) {
        ASSERT_FALSE(c.ex->ok());
        ASSERT_FALSE(c.plano->ok());
        EXPECT_EQ(codigo_de(c.ex->erro()), servicos::codigo(c.esperado));
        EXPECT_EQ(codigo_de(c.plano->erro()), servicos::codigo(c.esperado));
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ler_com_erro(c);
    }
}

TEST(Rar, ArquivoCortadoADanificado)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QFile original(fixture("rar4_varias.rar"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    const QString cortado = pasta.filePath(u"cortado.rar"_s);
    QFile f(cortado);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.left(bytes.size() / 2));
    f.close();

    // Both libraries give the names before the cut (libunarr takes the cut for the end); the cut
    // entry does not read.
    const QStringList todos{u"leia-me.txt"_s, u"primeira.srt"_s, u"pasta/Coração.SRT"_s,
                            u"pasta/filme.sub"_s};
    // One case; a failed step ends that case only.
    const auto ler_com = [&](const bool unarr) {
        bool completa = true;
        const auto nomes = unarr ? servicos::rar_listar(cortado, &completa)
                                 : servicos::rar_listar_ex(cortado, &completa);
        ASSERT_TRUE(nomes.ok());
        EXPECT_TRUE(unarr || !completa);
        EXPECT_FALSE(nomes->isEmpty());
        EXPECT_LT(nomes->size(), todos.size());
        EXPECT_EQ(*nomes, todos.first(nomes->size()));
    };
    for (const bool unarr : {false, true}) {
        SCOPED_TRACE(unarr ? "libunarr" : "libarchive");
        ler_com(unarr);
    }
    EXPECT_FALSE(servicos::rar_ler_entrada2(cortado, u"pasta/filme.sub"_s, limite).ok());
    // Cut before any name: nothing to give.
    QFile inicio(pasta.filePath(u"inicio.rar"_s));
    ASSERT_TRUE(inicio.open(QIODevice::WriteOnly));
    inicio.write(bytes.left(10));
    inicio.close();
    EXPECT_EQ(servicos::rar_listar_ex(inicio.fileName()).erro().codigo,
              servicos::codigo(ErroArquivo::danificado));
}

QByteArray ler_fixture(const char* nome)
{
    QFile f(fixture(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A copy of a fixture with one byte of `marca`'s first occurrence flipped.
QString danificar(const QTemporaryDir& pasta, const char* nome, const QByteArray& marca)
{
    QByteArray bytes = ler_fixture(nome);
    const qsizetype i = bytes.indexOf(marca);
    EXPECT_GE(i, 0) << marca.toStdString();
    if (i >= 0)
        bytes[i + 1] = static_cast<char>(bytes.at(i + 1) ^ 0x20);
    const QString caminho = pasta.filePath(QString::fromUtf8(nome));
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return caminho;
}

// The checksums read from the headers are the entries' own; a stored entry with one flipped byte
// is refused by both roads (libarchive does not check it by itself).
TEST(Rar, EntradaArmazenadaDanificadaRecusada)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());

    const struct {
        const char* ficheiro;
        QString entrada;
        QByteArray texto; ///< inside the entry's data
        bool libunarr;
    } casos[] = {
        {"rar4_uma.rar", u"legendas/filme.srt"_s, "legenda 3.", true},
        {"rar4_varias.rar", u"pasta/filme.sub"_s, "MicroDVD 2.", true},
        {"rar5_uma.rar", u"filme.srt"_s, "RAR 5 2.", false},
        {"rar5_varias.rar", u"pasta/episódio 2.srt"_s, "Segundo episódio 4.", false},
    };

    // One case; a failed step ends that case only.
    const auto danificar_e_ler = [&](const auto& c) {
        const QString intacto = fixture(c.ficheiro);
        const auto nomes = servicos::rar_listar_ex(intacto);
        ASSERT_TRUE(nomes.ok());
        const auto crcs = servicos::rar_crc_entradas(intacto);
        ASSERT_EQ(crcs.size(), nomes->size());
        const auto bons = servicos::rar_ler_entrada(intacto, c.entrada, limite);
        ASSERT_TRUE(bons.ok());
        EXPECT_EQ(crcs.at(nomes->indexOf(c.entrada)), servicos::crc32_dados(*bons));

        const QString danificado = danificar(pasta, c.ficheiro, c.texto);
        const auto ex = servicos::rar_ler_entrada(danificado, c.entrada, limite);
        ASSERT_FALSE(ex.ok());
        EXPECT_EQ(ex.erro().codigo, servicos::codigo(ErroArquivo::danificado));
        if (c.libunarr) {
            EXPECT_FALSE(servicos::rar_ler_entrada2(danificado, c.entrada, limite).ok());
        }
        // The other entries still read.
        for (const QString& outra : *nomes) {
            if (outra != c.entrada) {
                EXPECT_TRUE(servicos::rar_ler_entrada(danificado, outra, limite).ok())
                    << outra.toStdString();
            }
        }
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ficheiro);
        danificar_e_ler(c);
    }
}

// A RAR 5 listing damaged at its third header gives the two names read before it.
TEST(Rar, ListagemRar5DanificadaDaONomesAntes)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString danificado = danificar(pasta, "rar5_varias.rar", "pasta/epis");
    bool completa = true;
    const auto nomes = servicos::rar_listar_ex(danificado, &completa);
    ASSERT_TRUE(nomes.ok()) << nomes.erro().mensagem.toStdString();
    EXPECT_FALSE(completa);
    EXPECT_EQ(*nomes, (QStringList{u"leia-me.txt"_s, u"episódio 1.srt"_s}));
}

// A RAR 5 entry whose header marks it enciphered is refused as needing a password, as zip and
// RAR 4 entries are; the other entry of the archive reads.
TEST(Rar, EntradaRar5CifradaPedeSenha)
{
    const QString rar = fixture("rar5_cifrada.rar");
    const auto nomes = servicos::rar_listar_ex(rar);
    ASSERT_TRUE(nomes.ok());
    EXPECT_EQ(*nomes, (QStringList{u"aberta.srt"_s, u"fechada.srt"_s}));
    const auto fechada = servicos::rar_ler_entrada(rar, u"fechada.srt"_s, limite);
    ASSERT_FALSE(fechada.ok());
    EXPECT_EQ(fechada.erro().codigo, servicos::codigo(ErroArquivo::senha));
    const auto aberta = servicos::rar_ler_entrada(rar, u"aberta.srt"_s, limite);
    ASSERT_TRUE(aberta.ok());
    EXPECT_TRUE(aberta->contains("Legenda aberta 5."));
}

// What the process writes to its standard error while `f` runs.
template <typename F> QByteArray erro_padrao_durante(F&& f)
{
    QTemporaryDir pasta;
    QFile destino(pasta.filePath(u"stderr"_s));
    if (!pasta.isValid() || !destino.open(QIODevice::ReadWrite)) {
        ADD_FAILURE() << "no file for standard error";
        return {};
    }
    std::fflush(stderr);
    const int antigo = ::dup(STDERR_FILENO);
    ::dup2(destino.handle(), STDERR_FILENO);
    f();
    std::fflush(stderr);
    ::dup2(antigo, STDERR_FILENO);
    ::close(antigo);
    destino.seek(0);
    return destino.readAll();
}

// libunarr's own lines ("RAR 5 format isn't supported", a checksum that does not match) never
// reach standard error: the caller's message is the only one.
TEST(Rar, LibunarrNaoEscreveNoErroPadrao)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString danificado = danificar(pasta, "rar4_uma.rar", "legenda 3.");
    const QByteArray escrito = erro_padrao_durante([&] {
        EXPECT_FALSE(servicos::rar_listar(fixture("rar5_uma.rar")).ok());
        EXPECT_FALSE(
            servicos::rar_ler_entrada2(fixture("rar5_uma.rar"), u"filme.srt"_s, limite).ok());
        EXPECT_FALSE(servicos::rar_ler_entrada2(danificado, u"legendas/filme.srt"_s, limite).ok());
        EXPECT_FALSE(servicos::rar_listar(fixture("danificado.zip")).ok());
    });
    EXPECT_EQ(escrito, QByteArray());
    // Standard error itself still works.
    EXPECT_EQ(erro_padrao_durante([] { std::fputs("nosso\n", stderr); }), "nosso\n");
}

TEST(ZipBytes, NomeExactoELimite)
{
    const QString zip = fixture("sub_depois_srt_utf8.zip");
    const auto nomes = servicos::zip_listar_entradas(zip);
    ASSERT_TRUE(nomes.ok());
    EXPECT_EQ(*nomes, (QStringList{u"pasta/filme.sub"_s, u"pasta/Filme.SRT"_s, u"outra.srt"_s}));
    EXPECT_TRUE(servicos::zip_ler_bytes(zip, u"outra.srt"_s, limite).ok());
    EXPECT_EQ(servicos::zip_ler_bytes(zip, u"pasta\\Filme.SRT"_s, limite).erro().codigo,
              servicos::codigo(ErroArquivo::sem_entrada));
    EXPECT_EQ(servicos::zip_ler_bytes(zip, u"outra.srt"_s, 10).erro().codigo,
              servicos::codigo(ErroArquivo::demasiado_grande));
    EXPECT_FALSE(servicos::zip_listar_entradas(fixture("danificado.zip")).ok());
}

// An entry whose header claims more bytes than it holds is damaged under any cap, never too
// large: the read, not the header, says how much it holds.
TEST(ZipBytes, CabecalhoQueDizMaisDoQueTemEDanificado)
{
    const QString zip = fixture("cabecalho_maior_que_os_dados.zip");
    for (const qint64 cap : {qint64{1000}, qint64{9984}, limite}) {
        SCOPED_TRACE(cap);
        const auto bytes = servicos::zip_ler_bytes(zip, u"b.SUB"_s, cap);
        ASSERT_FALSE(bytes.ok());
        EXPECT_EQ(bytes.erro().codigo, servicos::codigo(ErroArquivo::danificado));
    }
}

TEST(ZipBytes, EntradaComSenha)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString zip = pasta.filePath(u"protegido.zip"_s);
    ASSERT_TRUE(servicos::zip_gravar_entrada(zip, u"a.srt"_s, "1\r\n", "segredo"));
    const auto bytes = servicos::zip_ler_bytes(zip, u"a.srt"_s, limite);
    ASSERT_FALSE(bytes.ok());
    EXPECT_EQ(bytes.erro().codigo, servicos::codigo(ErroArquivo::senha));
}

TEST(CopiaTemporaria, EscreveSoNaPastaPrivada)
{
    const QString temporaria = servicos::pasta_temporaria();
    ASSERT_FALSE(temporaria.isEmpty());
    const auto copia = servicos::gravar_copia_temporaria(u"teste_copia.srt"_s, "a\xE7\r\n");
    ASSERT_TRUE(copia.ok());
    EXPECT_EQ(*copia, temporaria + u"teste_copia.srt"_s);
    QFile f(*copia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a\xE7\r\n"));
    EXPECT_EQ(f.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    f.close();

    // A second copy of that name replaces the first.
    ASSERT_TRUE(servicos::gravar_copia_temporaria(u"teste_copia.srt"_s, "b").ok());
    QFile g(*copia);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray("b"));
    QFile::remove(*copia);

    for (const QString& nome :
         {QString(), u"."_s, u".."_s, u"../x.srt"_s, u"a/x.srt"_s, u"C:\\x.srt"_s}) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_FALSE(servicos::gravar_copia_temporaria(nome, "x").ok());
    }
}

TEST(CopiaTemporaria, NuncaSegueUmaLigacao)
{
    QTemporaryDir fora;
    ASSERT_TRUE(fora.isValid());
    const QString alvo = fora.filePath(u"alvo.srt"_s);
    QFile a(alvo);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("original");
    a.close();
    const QString ligacao = servicos::pasta_temporaria() + u"teste_ligacao.srt"_s;
    QFile::remove(ligacao);
    ASSERT_TRUE(QFile::link(alvo, ligacao));

    const auto copia = servicos::gravar_copia_temporaria(u"teste_ligacao.srt"_s, "novo");
    ASSERT_TRUE(copia.ok());
    EXPECT_FALSE(QFileInfo(*copia).isSymLink());
    QFile b(alvo);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), QByteArray("original"));
    QFile::remove(ligacao);
}

} // namespace
