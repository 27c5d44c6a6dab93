// Every text of the page's script, in French as the game is: what the
// status says of a game, what the page says of a failure, and the labels
// that the script sets. What the page says where its script cannot run,
// from a file or without JavaScript, is in index.html.

export const STATUS = {
  playing: 'Partie en cours',
  ended: 'Partie terminée',
  error: (code) => `Partie terminée sur une erreur (statut ${code})`,
  interrupted: 'Partie interrompue (Ctrl-C)',
  refused: 'Partie non commencée',
  failed: "Partie terminée : le jeu n'a pas pu démarrer",
  aborted: "Partie terminée : le jeu s'est arrêté net",
};

export const PROBLEM = {
  noWebAssembly: 'Ce navigateur ne sait pas faire tourner le jeu : il lui faut WebAssembly.',
  noScript: "Le jeu (matches.js) n'a pas pu être chargé.",
  notLoaded: (why) => `Le jeu n'a pas pu être chargé (${why}).`,
  aborted: (what) => `Le jeu s'est arrêté sur une erreur (${what}).`,
  openQuote: "La ligne de commande de l'adresse a un guillemet qui n'est pas " +
      'refermé : la partie ne peut pas commencer.',
  httpStatus: (status) => `matches.wasm : HTTP ${status}`,
};

// The form's refusals, beside it, before any game starts.
export const FORM = {
  noNumber: 'Donnez au moins un nombre.',
  notANumber: (word) => `« ${word} » n'est pas un nombre.`,
};

// The terminal's input, as a screen reader names it.
export const ANSWER_LABEL = 'Réponse au jeu';
