/*
 * Turns errno values and file types into short Portuguese phrases for messages shown to the user.
 * systemErrorText maps each known errno to a fixed phrase, with several related values sharing one
 * phrase, and falls back to the number for any other. fileTypeProblem builds on it: an empty
 * result means the file type is acceptable, and the folder case reuses the EISDIR phrase.
 */
#include "files/system_errors.h"

#include <sys/stat.h>

#include <cerrno>

namespace vexto {

std::string systemErrorText(int err) {
    // Values grouped under one phrase are cases where the user is told the same thing; for example
    // EACCES and EPERM both read as "permissão negada".
    switch (err) {
    case ENOENT: return "o arquivo ou a pasta não existe";
    case EACCES:
    case EPERM: return "permissão negada";
    case ENOSPC: return "não há espaço no disco";
    case EDQUOT: return "a cota de disco do usuário acabou";
    case EISDIR: return "o nome é de uma pasta";
    case ENOTDIR: return "uma parte do caminho não é uma pasta";
    case EROFS: return "o disco é somente leitura";
    case ENAMETOOLONG: return "o nome do arquivo é longo demais";
    case ELOOP: return "há links simbólicos demais no caminho";
    case EFBIG: return "o arquivo passaria do tamanho máximo permitido";
    case EIO: return "erro de leitura ou gravação no disco";
    case EMFILE:
    case ENFILE: return "há arquivos abertos demais";
    case ENOMEM: return "não há memória suficiente";
    case EBUSY:
    case ETXTBSY: return "o arquivo está em uso";
    case EEXIST: return "o arquivo já existe";
    case EXDEV: return "o arquivo está em outro disco";
    case ENXIO:
    case ENODEV: return "o dispositivo não existe";
    case EAGAIN: return "o recurso está temporariamente indisponível";
    case EINVAL: return "operação inválida para este arquivo";
    case EOVERFLOW: return "o arquivo é grande demais para ser lido";
    case ESTALE: return "o arquivo deixou de existir no servidor";
    case EOPNOTSUPP: return "operação não suportada por este sistema de arquivos";
    case ENOTEMPTY: return "a pasta não está vazia";
    case EMLINK: return "links demais para o arquivo";
    case EBADF: return "o arquivo não está aberto";
    case EINTR: return "a operação foi interrompida";
    case ESPIPE: return "o arquivo não permite posicionamento";
    case ETIMEDOUT: return "o tempo de espera se esgotou";
    case ECONNREFUSED:
    case ECONNRESET:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH: return "a conexão com o servidor falhou";
    // Any value not listed gives its decimal number, so 9999 becomes "erro do sistema número
    // 9999"; the text is never empty.
    default: return "erro do sistema número " + std::to_string(err);
    }
}

// Regular files are tested first, so an empty string comes back only for them. Every other type
// gets a non-empty reason, and types not listed fall through to the general one at the end.
std::string fileTypeProblem(unsigned mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return systemErrorText(EISDIR);
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "o nome é de um dispositivo, não de um arquivo comum";
    if (S_ISFIFO(mode)) return "o nome é de uma fila (FIFO), não de um arquivo comum";
    if (S_ISSOCK(mode)) return "o nome é de um soquete, não de um arquivo comum";
    return "o nome não é de um arquivo comum";
}

}  // namespace vexto
