// The numbers of the page's form, as a player writes them: separated by
// commas, blanks or both ("3,0,5,1", "3 0 5 1", "3, 0, 5, 1"). The program
// judges what they make of a board; the form refuses, before any game,
// a field with no number, and a word that is none.

import {FORM} from './texts.js';

const NUMBER = /^[+-]?[0-9]+$/;

// {numbers}, the words of the field, or {refused}, why it is refused.
export function numbersOf(field) {
  const numbers = field.split(/[\s,]+/).filter((word) => word !== '');
  if (numbers.length === 0) return {refused: FORM.noNumber};
  const wrong = numbers.find((word) => !NUMBER.test(word));
  if (wrong !== undefined) return {refused: FORM.notANumber(wrong)};
  return {numbers};
}
