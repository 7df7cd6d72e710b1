#include "janelas/reproducao_som.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <SDL.h>
#include <SDL_mixer.h>
#include <mutex>

namespace ui {

namespace {

constexpr int frequencia_hz = 44100;
constexpr int canais = 2;
constexpr int amostras_bloco = 2048;
constexpr int tocar_uma_vez = 1;
constexpr int tocar_sempre = -1;

// The sound playing and its owner; the end hook reads these.
std::mutex mutex_dono;
ReproducaoSom* dono_actual = nullptr; // guarded by mutex_dono
quint64 geracao_actual = 0;           // guarded by mutex_dono

} // namespace

// The end hook of SDL_mixer runs on the audio thread: no mixer calls there; the owner handles the
// end on its own thread.
void ReproducaoSom::musica_acabou()
{
    const std::lock_guard trava(mutex_dono);
    if (dono_actual != nullptr) {
        QMetaObject::invokeMethod(
            dono_actual, [alvo = dono_actual, g = geracao_actual] { alvo->fim_natural(g); },
            Qt::QueuedConnection);
    }
}

namespace {

// The audio device is opened on first use and closed when the application ends: once each.
std::once_flag abertura;
bool dispositivo_aberto = false;

void fechar_dispositivo()
{
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool abrir_dispositivo(void (*fim_musica)())
{
    std::call_once(abertura, [fim_musica] {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Ctrl+C keeps ending the program
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return;
        }
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_MOD);
        if (Mix_OpenAudio(frequencia_hz, MIX_DEFAULT_FORMAT, canais, amostras_bloco) != 0) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_HookMusicFinished(fim_musica);
        dispositivo_aberto = true;
        qAddPostRoutine(fechar_dispositivo);
    });
    return dispositivo_aberto;
}

} // namespace

ReproducaoSom::ReproducaoSom(QObject* pai) : QObject(pai) {}

ReproducaoSom::~ReproducaoSom()
{
    libertar();
}

bool ReproducaoSom::tocar(const QString& ficheiro, Repeticao repeticao)
{
    parar();
    ReproducaoSom* outro = nullptr;
    {
        const std::lock_guard trava(mutex_dono);
        outro = dono_actual;
    }
    if (outro != nullptr) {
        outro->parar(); // one music stream: another player's sound ends here
    }
    if (!abrir_dispositivo(&ReproducaoSom::musica_acabou)) {
        return false;
    }
    Mix_Music* musica = Mix_LoadMUS(ficheiro.toUtf8().constData());
    if (musica == nullptr) {
        return false;
    }
    {
        const std::lock_guard trava(mutex_dono);
        dono_actual = this;
        geracao_actual = ++geracao_;
    }
    musica_ = musica;
    if (Mix_PlayMusic(musica, repeticao == Repeticao::continua ? tocar_sempre : tocar_uma_vez) !=
        0) {
        libertar();
        return false;
    }
    a_tocar_ = true;
    return true;
}

void ReproducaoSom::parar()
{
    const bool tocava = a_tocar_;
    libertar();
    if (tocava) {
        emit terminado(false);
    }
}

void ReproducaoSom::fim_natural(quint64 geracao)
{
    if (geracao != geracao_ || !a_tocar_) {
        return; // the end of a sound that was already stopped or replaced
    }
    libertar();
    emit terminado(true);
}

void ReproducaoSom::libertar()
{
    {
        const std::lock_guard trava(mutex_dono);
        if (dono_actual == this) {
            dono_actual = nullptr;
        }
        ++geracao_;
    }
    a_tocar_ = false;
    if (musica_ != nullptr) {
        // Halting fires the end hook, which now finds no owner.
        Mix_HaltMusic();
        Mix_FreeMusic(static_cast<Mix_Music*>(musica_));
        musica_ = nullptr;
    }
}

} // namespace ui
