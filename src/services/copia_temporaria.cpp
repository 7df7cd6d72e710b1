#include "services/copia_temporaria.h"

#include "services/descritor.h"
#include "services/ficheiros.h"
#include "services/leitura_arquivos.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace servicos {

namespace {

constexpr mode_t modo_copia = 0600;
constexpr mode_t modo_pasta = 0700;

Erro erro(ErroFicheiro e)
{
    return Erro{codigo(e), QString()};
}

} // namespace

Resultado<QString> gravar_copia_temporaria(const QString& nome, QByteArrayView dados,
                                           const QString& subpasta)
{
    if (nome.isEmpty() || nome_base_entrada(nome) != nome)
        return erro(ErroFicheiro::abrir);
    if (!subpasta.isEmpty() && nome_base_entrada(subpasta) != subpasta)
        return erro(ErroFicheiro::abrir);
    QString pasta = pasta_temporaria();
    if (pasta.isEmpty())
        return erro(ErroFicheiro::abrir);
    const Descritor raiz(::open(QFile::encodeName(pasta).constData(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (raiz.get() < 0)
        return erro(ErroFicheiro::abrir);
    std::optional<Descritor> dentro;
    if (!subpasta.isEmpty()) {
        const QByteArray sub = QFile::encodeName(subpasta);
        if (::mkdirat(raiz.get(), sub.constData(), modo_pasta) != 0 && errno != EEXIST)
            return erro(ErroFicheiro::abrir);
        // A link planted under that name is refused, not followed.
        dentro.emplace(
            ::openat(raiz.get(), sub.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (dentro->get() < 0)
            return erro(ErroFicheiro::abrir);
        pasta += subpasta + u'/';
    }
    const Descritor& dir = dentro ? *dentro : raiz;

    const QByteArray nome_local = QFile::encodeName(nome);
    // A file (or a link) of that name goes: unlinkat never follows a link.
    if (::unlinkat(dir.get(), nome_local.constData(), 0) != 0 && errno != ENOENT)
        return erro(ErroFicheiro::escrever);
    Descritor fd(::openat(dir.get(), nome_local.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo_copia));
    if (fd.get() < 0)
        return erro_de(ErroFicheiro::escrever, motivo_falha(errno));
    const bool escrito = escrever_tudo(fd.get(), dados);
    const int erro_escrita = errno;
    if (!fd.fechar() || !escrito) {
        const int erro_sistema = escrito ? errno : erro_escrita;
        ::unlinkat(dir.get(), nome_local.constData(), 0);
        return erro_de(ErroFicheiro::escrever, motivo_falha(erro_sistema));
    }
    return pasta + nome;
}

} // namespace servicos
